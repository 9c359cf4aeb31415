// The development mock adapter: it reports itself initialised at once, banners as shown, and
// interstitials and rewarded videos as always available without showing anything.
#pragma once

#include <functional>

#include "game/ads/CadrinBanner.h"
#include "game/ads/CadrinInterstitial.h"
#include "game/ads/CadrinRewardVideo.h"
#include "game/ads/MediationAdapterBase.h"

namespace ZandrelSDKSlim {

class CadrinMediation final
    : public MediationAdapterBase<CadrinBanner, CadrinInterstitial, CadrinRewardVideo> {
 public:
  void Init(std::function<void()> i_OnInitialized) override;
};

}  // namespace ZandrelSDKSlim
