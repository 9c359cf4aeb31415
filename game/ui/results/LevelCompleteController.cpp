// The level-complete screen's opening and its claims.
#include "game/ui/results/LevelCompleteController.h"

#include <string>

#include "game/ads/AdsHelperManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/results/ClaimPanel.h"

namespace ZR::Game::UI {
namespace {

// Takes the screen from opening to a finished level. OnEnable picks the menu, fills the labels and
// starts the delayed reveal of the plain claim. The claim handlers meet in Claim, which hands the
// coins to a panel and lets LevelDone run when their flight completes; ContinueGame calls
// LevelDone directly and pays nothing. Both routes check and set m_Claimed, which is cleared when
// the screen is enabled again.
Data::LevelCompleteRewardData Reward() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? config->Settings.LevelCompleteReward : Data::LevelCompleteRewardData{};
}

void SetActive(const Engine::Ref<Engine::GameObject>& i_Object, bool i_Active) {
  if (Engine::GameObject* object = i_Object.Get()) object->SetActive(i_Active);
}

void SetPanelActive(const Engine::Ref<ClaimPanel>& i_Panel, bool i_Active) {
  if (ClaimPanel* panel = i_Panel.Get()) panel->gameObject().SetActive(i_Active);
}

void SetPanelText(const Engine::Ref<ClaimPanel>& i_Panel, const std::string& i_Text) {
  if (ClaimPanel* panel = i_Panel.Get()) panel->SetText(i_Text);
}

// The level is over and won: counted, the stored level raised, the tournament moved on.
void LevelDone(bool i_Completed) {
  // A continue passes false: the level is not reported as completed, yet the stored level and the
  // tournament still move on.
  if (i_Completed && !Managers::GameManager::IsInstanceNull()) {
    Managers::GameManager::Instance().LevelCompleted();
  }
  Managers::StorageManager& storage = Managers::StorageManager::Instance();
  storage.SetCurrentLevel(storage.CurrentLevel() + 1);
  if (!Managers::GameCycleManager::IsInstanceNull()) {
    Managers::GameCycleManager::Instance().StartLobbyQualified();
  }
}

}  // namespace

int LevelCompleteController::CoinCountSimple() const { return Reward().Simple; }

int LevelCompleteController::RewardX() const { return Reward().RewardX; }

void LevelCompleteController::OnEnable() {
  // Asked once per opening, so the menu doesn't switch if a video finishes loading later.
  const bool videoReady = Managers::AdsHelperManager::Instance().IsRewardVideoLoaded();
  SetActive(m_AdsMenu, videoReady);
  SetActive(m_NoAdsMenu, !videoReady);

  SetActive(m_Continue, false);
  SetPanelActive(m_ClaimPanelSimpleAds, false);
  // The guards last for one opening; without clearing them, a screen shown again would refuse its
  // claims.
  m_NoThanksPressed = false;
  m_Claimed = false;

  // With Simple 50 and RewardX 3 the labels read "50", "Collect 50", "+150" and, for the
  // multiplier, "+3".
  const int simple = CoinCountSimple();
  SetPanelText(m_ClaimPanelSimpleNoAds, std::to_string(simple));
  SetPanelText(m_ClaimPanelSimpleAds, "Collect " + std::to_string(simple));
  SetPanelText(m_ClaimPanelReward, "+" + std::to_string(CoinCountReward()));
  if (Engine::Text* text = m_TextX.Get()) text->SetText("+" + std::to_string(RewardX()));

  StartCoroutine(ShowNoThanksRoutine(Reward().DelayToNoThanks));
}

Engine::Routine LevelCompleteController::ShowNoThanksRoutine(float i_Delay) {
  // A delay of zero or less skips the wait entirely.
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  SetPanelActive(m_ClaimPanelSimpleAds, true);
}

void LevelCompleteController::ClaimSimpleNoAdsDown() { ClaimSimple(m_ClaimPanelSimpleNoAds.Get()); }

void LevelCompleteController::ClaimSimpleAdsDown() { ClaimSimple(m_ClaimPanelSimpleAds.Get()); }

void LevelCompleteController::ClaimSimple(ClaimPanel* i_Panel) {
  if (m_NoThanksPressed) return;
  m_NoThanksPressed = true;
  Claim(i_Panel, CoinCountSimple());
}

void LevelCompleteController::ClaimRewardDown() {
  // Checked before the video, so none is shown for a reward that can no longer be paid.
  if (m_Claimed) return;
  Engine::Ref<LevelCompleteController> self(this);
  Managers::AdsHelperManager::Instance().ShowRewardVideo(
      k_RewardPlacement, [self](bool i_IsRVSuccess) {
        if (LevelCompleteController* live = self.Get())
          live->rewardVideoClosedCallback(i_IsRVSuccess);
      });
}

void LevelCompleteController::rewardVideoClosedCallback(bool i_IsRVSuccess) {
  // A failed or skipped video leaves the screen as it was, both ways to claim still open.
  if (!i_IsRVSuccess) return;
  // Goes through the check in Claim again, since another claim may have been taken between the
  // request and this callback.
  Claim(m_ClaimPanelReward.Get(), CoinCountReward());
}

void LevelCompleteController::Claim(ClaimPanel* i_Panel, int i_Coins) {
  if (m_Claimed || i_Panel == nullptr) return;
  if (!i_Panel->isActiveAndEnabled()) return;  // plays nothing and never completes
  // Set only after the panel is known to be able to play, so a refused claim doesn't block the
  // others, and before the coins fly, so a second press during the flight does nothing.
  m_Claimed = true;
  // The callback captures nothing, so it doesn't need this controller to be alive when the coins
  // land. A game reset stops the panel's routine, and the level is then not counted.
  i_Panel->StartEarnAnimation(i_Coins, [] { LevelDone(true); });
}

void LevelCompleteController::ContinueGame() {
  if (m_Claimed) return;
  m_Claimed = true;
  LevelDone(false);
}

}  // namespace ZR::Game::UI
