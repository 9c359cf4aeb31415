// The hidden panel of advertising test buttons for quality assurance. It is revealed by tapping a
// hidden area ClickCounter times, and only when the remote switch "IsTestSuiteEnabled" is on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace ZandrelSDKSlim {

class AdsDebugButtons final : public Engine::Component {
 public:
  int ClickCounter = 5;
  // -1: take the starting ClickCounter.
  int ClickCounterDefault = -1;
  // The buttons' panel; the first child when unset.
  Engine::Ref<Engine::GameObject> Panel;

  bool IsPanelShown() const;

  void ShowTestSuite();
  void ShowMediationDebugPanel();
  void TestShowBanner();
  void TestFailBanner();
  void TestHideBanner();
  void TestDestroyBanner();
  void TestLoadInterstitial();
  void TestShowInterstitial();
  void TestFailInterstitial();
  void TestShowRewardVideo();
  void TestFailShowRewardVideo();

 protected:
  void Awake() override;
};

}  // namespace ZandrelSDKSlim
