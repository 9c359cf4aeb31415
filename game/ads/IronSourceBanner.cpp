// The inert banner: no SDK is connected, so a request shows nothing and raises nothing.
#include "game/ads/IronSourceBanner.h"

namespace ZandrelSDKSlim {

void IronSourceBanner::ShowBanner(std::shared_ptr<BannerEvents>) {}

void IronSourceBanner::HideBanner() {}

}  // namespace ZandrelSDKSlim
