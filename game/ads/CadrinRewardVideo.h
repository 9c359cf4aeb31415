// The development mock rewarded-video part.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/ads/IRewardVideo.h"

namespace ZandrelSDKSlim {

// A rewarded-video part with empty operations: ShowRewardVideo drops its record unraised, so code
// that waits for a reward or close callback keeps waiting.
class CadrinRewardVideo final : public Engine::Component, public IRewardVideo {
 public:
  void Initialize() override {}
  bool IsRewardVideoAvailable() const override;
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>) override {}
  void SimulateShownSuccessAndClose() override {}
  void SimulateFailedRewardVideoLoad() override {}
};

}  // namespace ZandrelSDKSlim
