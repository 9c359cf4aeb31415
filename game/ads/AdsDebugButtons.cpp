// The advertising test buttons.
#include "game/ads/AdsDebugButtons.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/ads/AdsManager.h"
#include "game/core/RemoteSettingsManager.h"

namespace ZandrelSDKSlim {
namespace {

// Drives the advertising system by hand from a panel that stays hidden until it has been tapped
// often enough. The show, hide and load buttons go through the ads manager, while the failure
// buttons reach past it to the mediation adapter and make it simulate a failed load. Each button
// looks up the manager or adapter anew and does nothing when it is absent.
AdsManager* ads() { return AdsManager::IsInstanceNull() ? nullptr : &AdsManager::Instance(); }

IMediationNetwork* network() {
  AdsManager* manager = ads();
  return manager != nullptr ? manager->MediationNetwork() : nullptr;
}

}  // namespace

void AdsDebugButtons::Awake() {
  if (!Panel) Panel = gameObject().GetChild(0);
  // In the editor the panel keeps its scene state and the tap counters are left untouched here.
  if (Engine::Application::isEditor()) return;
  if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
  // The tap count starts from its default; a default of -1 stands for the editor-set count,
  // so the panel is not revealed by the very first tap.
  if (ClickCounterDefault == -1) ClickCounterDefault = ClickCounter;
  ClickCounter = ClickCounterDefault;
}

bool AdsDebugButtons::IsPanelShown() const {
  const Engine::GameObject* panel = Panel.Get();
  return panel != nullptr && panel->activeSelf();
}

void AdsDebugButtons::ShowTestSuite() {
  // Repeated from Awake, which returns in the editor before it takes the default.
  if (ClickCounterDefault == -1) ClickCounterDefault = ClickCounter;
  const bool enabled = RemoteSettingsManager::Instance().RemoteConfig().IsTestSuiteEnabled.Value();
  if (!enabled && !Engine::Application::isEditor()) return;
  // The value before the decrement decides. Starting from 5, four taps read 5, 4, 3 and 2 and
  // return; the fifth reads 1, reveals the panel and sets the count back to 5.
  const int before = ClickCounter--;
  if (before > 1) return;
  if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
  ClickCounter = ClickCounterDefault;
}

void AdsDebugButtons::ShowMediationDebugPanel() {
  if (AdsManager* manager = ads()) manager->ShowMediationDebugPanel();
}
void AdsDebugButtons::TestShowBanner() {
  if (AdsManager* manager = ads()) manager->InvokeBannerShown();
}
void AdsDebugButtons::TestFailBanner() {
  if (IMediationNetwork* adapter = network(); adapter != nullptr && adapter->Banner() != nullptr) {
    adapter->Banner()->SimulateFailedBannerLoad();
  }
}
void AdsDebugButtons::TestHideBanner() {
  if (AdsManager* manager = ads()) manager->InvokeBannerHidden();
}
void AdsDebugButtons::TestDestroyBanner() {
  if (AdsManager* manager = ads()) manager->InvokeDestroyBanner();
}
void AdsDebugButtons::TestLoadInterstitial() {
  if (AdsManager* manager = ads()) manager->LoadInterstitial();
}
void AdsDebugButtons::TestShowInterstitial() {
  if (AdsManager* manager = ads()) manager->InvokeInterstitialShown();
}
void AdsDebugButtons::TestFailInterstitial() {
  if (IMediationNetwork* adapter = network();
      adapter != nullptr && adapter->Interstitial() != nullptr) {
    adapter->Interstitial()->SimulateFailedInterstitialLoad();
  }
}
void AdsDebugButtons::TestShowRewardVideo() {
  if (AdsManager* manager = ads()) {
    // The explicit types select the overload with two plain callbacks, which tests each for
    // emptiness before calling it.
    manager->ShowRewardVideo(std::function<void()>{}, std::function<void()>{}, "TestPlacement");
  }
}
void AdsDebugButtons::TestFailShowRewardVideo() {
  if (IMediationNetwork* adapter = network();
      adapter != nullptr && adapter->RewardVideo() != nullptr) {
    adapter->RewardVideo()->SimulateFailedRewardVideoLoad();
  }
}

}  // namespace ZandrelSDKSlim
