// The adapter of the second network, inert in this build: nothing connects it to an SDK, so it
// never initialises, never shows anything and reports nothing available outside the editor.
#pragma once

#include <functional>

#include "game/ads/IronSourceBanner.h"
#include "game/ads/IronSourceInterstitial.h"
#include "game/ads/IronSourceRewardVideo.h"
#include "game/ads/MediationAdapterBase.h"

namespace ZandrelSDKSlim {

class IronSourceMediation final
    : public MediationAdapterBase<IronSourceBanner, IronSourceInterstitial, IronSourceRewardVideo> {
 public:
  void Init(std::function<void()> i_OnInitialized) override;
};

}  // namespace ZandrelSDKSlim
