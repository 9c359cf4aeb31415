// The development mock interstitial part.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/ads/IInterstitial.h"

namespace ZandrelSDKSlim {

// An interstitial part whose operations are empty: the record given to ShowInterstitial is dropped
// without raising anything, so callers get no shown, close or failure callback from it.
class CadrinInterstitial final : public Engine::Component, public IInterstitial {
 public:
  void Initialize() override {}
  bool IsInterstitialAvailable() const override;
  void ShowInterstitial(std::shared_ptr<InterstitialEvents>) override {}
  void LoadInterstitial() override {}
  void SimulateShownSuccessAndClose() override {}
  void SimulateFailedInterstitialLoad() override {}
};

}  // namespace ZandrelSDKSlim
