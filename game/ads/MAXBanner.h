// The mediation adapter's banner: one SDK banner at the bottom centre, created on the first
// request and shown again on later ones; its outcomes go to the record of the last request.
#pragma once

#include <memory>
#include <string>

#include "game/ads/IBanner.h"
#include "game/ads/MAXFormatBase.h"

namespace ZandrelSDKSlim {

class MAXBanner final : public MAXFormatBase, public IBanner {
 public:
  std::string AndroidPlacementId = "banner_android";
  std::string IOSPlacementId = "banner_ios";

  std::string PlatformPlacementIds() const { return AndroidPlacementId; }
  bool IsBannerRequested() const { return m_IsBannerRequested; }
  const std::shared_ptr<BannerEvents>& Events() const { return m_BannerEventsDummy; }

  void Initialize() override;
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void SimulateFailedBannerLoad() override;
  void OnApplicationPause(bool) override {}

 private:
  void onLoadFailed(const std::string& i_AdUnitId, int i_ErrorCode);
  void raise(void (BannerEvents::*i_Raise)() const) const;

  std::shared_ptr<BannerEvents> m_BannerEventsDummy;
  bool m_IsBannerRequested = false;
  bool m_IsInitialized = false;
};

}  // namespace ZandrelSDKSlim
