// The mediation adapter's interstitial: loads on request, shows when one is ready (else asks for
// a load), and reloads after every close or display failure. Displayed and hidden may arrive on
// the SDK's thread and are brought to the main thread.
#pragma once

#include <memory>
#include <string>

#include "game/ads/IInterstitial.h"
#include "game/ads/MAXFormatBase.h"

namespace ZandrelSDKSlim {

class MAXInterstitial final : public MAXFormatBase, public IInterstitial {
 public:
  std::string AndroidPlacementId = "interstitial_android";
  std::string IOSPlacementId = "interstitial_ios";

  std::string PlatformPlacementId() const { return AndroidPlacementId; }
  int RetryAttempt() const { return m_RetryAttempt; }

  void Initialize() override;
  bool IsInterstitialAvailable() const override;
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) override;
  void LoadInterstitial() override;
  void SimulateShownSuccessAndClose() override;
  void SimulateFailedInterstitialLoad() override;

 private:
  void ensureEvents();
  void onDisplayFailed(const std::string& i_AdUnitId, int i_ErrorCode);
  void onDisplayed();
  void onHidden();

  std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy;
  int m_RetryAttempt = 0;
  bool m_IsInitialized = false;
};

}  // namespace ZandrelSDKSlim
