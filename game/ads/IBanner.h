// A mediation adapter's banner part.
#pragma once

#include <memory>

#include "game/ads/BannerEvents.h"

namespace ZandrelSDKSlim {

class IBanner {
 public:
  virtual ~IBanner() = default;
  virtual void Initialize() = 0;
  // The record is kept: its handlers hear every later outcome of the banner.
  virtual void ShowBanner(std::shared_ptr<BannerEvents> i_Events) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void SimulateFailedBannerLoad() = 0;
  virtual void OnApplicationPause(bool i_Paused) = 0;
};

}  // namespace ZandrelSDKSlim
