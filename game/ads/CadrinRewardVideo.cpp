// The mock rewarded video: always available, shows nothing and never answers.
#include "game/ads/CadrinRewardVideo.h"

namespace ZandrelSDKSlim {

bool CadrinRewardVideo::IsRewardVideoAvailable() const { return true; }

}  // namespace ZandrelSDKSlim
