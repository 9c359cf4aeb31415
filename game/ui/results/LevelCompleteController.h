// The level-complete screen: offers the round's coins, or the coins multiplied after a rewarded
// video; the claimed coins fly to the counter, and once the last has landed the level counts as
// completed, the stored level goes up by one and the tournament moves to the qualified lobby.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class ClaimPanel;

class LevelCompleteController final : public Engine::Component {
 public:
  // The rewarded video's placement name.
  static constexpr const char* k_RewardPlacement = "RV_LevelComple";

  // Editor-set.
  Engine::Ref<ClaimPanel> m_ClaimPanelSimpleNoAds;
  Engine::Ref<ClaimPanel> m_ClaimPanelSimpleAds;
  Engine::Ref<ClaimPanel> m_ClaimPanelReward;
  Engine::Ref<Engine::Text> m_TextX;
  Engine::Ref<Engine::GameObject> m_AdsMenu;
  Engine::Ref<Engine::GameObject> m_NoAdsMenu;
  Engine::Ref<Engine::GameObject> m_Continue;

  // Read from the configuration at each use.
  int CoinCountSimple() const;
  int RewardX() const;
  int CoinCountReward() const { return CoinCountSimple() * RewardX(); }

  // Button handlers. The two plain claims share one guard, so only the first press counts; and
  // once any claim (or the continue) has been taken, the screen takes no other until it opens
  // again, so a round is never paid or counted twice.
  void ClaimSimpleNoAdsDown();
  void ClaimSimpleAdsDown();
  void ClaimRewardDown();
  void ContinueGame();

  bool NoThanksPressed() const { return m_NoThanksPressed; }

 protected:
  void OnEnable() override;

 private:
  void ClaimSimple(ClaimPanel* i_Panel);
  void Claim(ClaimPanel* i_Panel, int i_Coins);
  void rewardVideoClosedCallback(bool i_IsRVSuccess);
  Engine::Routine ShowNoThanksRoutine(float i_Delay);

  bool m_NoThanksPressed = false;
  bool m_Claimed = false;
};

}  // namespace ZR::Game::UI
