// The mock interstitial: always available, shows nothing.
#include "game/ads/CadrinInterstitial.h"

namespace ZandrelSDKSlim {

bool CadrinInterstitial::IsInterstitialAvailable() const { return true; }

}  // namespace ZandrelSDKSlim
