// The inert second network's banner part.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/IBanner.h"

namespace ZandrelSDKSlim {

// Fills the banner slot of an adapter that has no SDK behind it. Its overrides all have empty
// bodies, so a record given to ShowBanner is dropped when the call returns and none of its
// handlers is run.
class IronSourceBanner final : public Engine::Component, public IBanner {
 public:
  std::string AndroidPlacementId = "banner_android";
  std::string IOSPlacementId = "banner_ios";
  bool IsBannerRequested() const { return m_IsBannerRequested; }

  void Initialize() override {}
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
  void HideBanner() override;
  void DestroyBanner() override {}
  void SimulateFailedBannerLoad() override {}
  void OnApplicationPause(bool) override {}

 private:
  std::shared_ptr<BannerEvents> m_BannerEventsDummy;
  bool m_IsBannerRequested = false;
};

}  // namespace ZandrelSDKSlim
