// A mediation adapter's rewarded-video part.
#pragma once

#include <memory>

#include "game/ads/RewardVideoEvents.h"

namespace ZandrelSDKSlim {

// Availability is asked first, then a video is shown with a shared record that reports its
// outcome; unlike the interstitial part, it offers no load call.
class IRewardVideo {
 public:
  virtual ~IRewardVideo() = default;
  virtual void Initialize() = 0;
  virtual bool IsRewardVideoAvailable() const = 0;
  virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) = 0;
  virtual void SimulateShownSuccessAndClose() = 0;
  virtual void SimulateFailedRewardVideoLoad() = 0;
};

}  // namespace ZandrelSDKSlim
