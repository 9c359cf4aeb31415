// The tutorial screen's layout per mini-game.
#include "game/tutorial/TutorialUIController.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tutorial/DrawGestureTutorial.h"
#include "game/tutorial/TutorialFollowUI.h"

namespace ZR::Game::UI {

using eMiniGameType = Data::GameConstants::eMiniGameType;

// Configures the tutorial screen once per enable from the mini-game found in the world, which must
// therefore exist before the screen opens. Gesture and hint position come from that mini-game,
// while its type comes from the manager and selects the drawing place and the visible hint.
// Changes made while the screen is open are picked up at the next enable.
void TutorialUIController::OnEnable() {
  MiniGames::MiniGameBase* miniGame = world().FindObjectOfType<MiniGames::MiniGameBase>();
  if (miniGame == nullptr) return;
  const std::vector<MiniGames::MiniGameBase::eType> gestures = miniGame->GetGestures();
  DrawGestureTutorial* demonstration = m_DrawGestureTutorial.Get();
  // With no gesture on offer the demonstration keeps the data it had, and front() is not called on
  // an empty list.
  if (demonstration != nullptr && !gestures.empty())
    demonstration->SetGestureData(gestures.front());
  const Engine::Vector3 hint = miniGame->GetHintPosition();
  for (const Engine::Ref<TutorialFollowUI>& follow : m_Hints) {
    if (TutorialFollowUI* live = follow.Get()) live->SetFollow(hint);
  }
  // Without a manager the layout falls back to the race, so the top hint shows.
  const eMiniGameType type = Managers::MiniGamesManager::IsInstanceNull()
                                 ? eMiniGameType::Running
                                 : Managers::MiniGamesManager::Instance().CurrentMiniGame();
  if (demonstration != nullptr && demonstration->Self) {
    // The first entry for the type wins; if none matches, the demonstration stays where it is.
    for (const DrawAreaPositionData& entry : m_DrawAreaPositionData) {
      if (entry.MiniGame != type) continue;
      demonstration->Self->SetAnchoredPosition(entry.Position);
      break;
    }
  }
  // A type named in neither condition hides both hints.
  const bool top = type == eMiniGameType::Running || type == eMiniGameType::PistolDuel ||
                   type == eMiniGameType::Climbing;
  const bool bottom = type == eMiniGameType::MagicDuel || type == eMiniGameType::BalloonsWar;
  if (Engine::GameObject* hintTop = m_HintTop.Get()) hintTop->SetActive(top);
  if (Engine::GameObject* hintBottom = m_HintBottom.Get()) hintBottom->SetActive(bottom);
}

void DescribeRecord(Engine::RecordSchema<TutorialUIController::DrawAreaPositionData>& r) {
  r.Field("MiniGame", &TutorialUIController::DrawAreaPositionData::MiniGame);
  r.Field("Position", &TutorialUIController::DrawAreaPositionData::Position);
}

}  // namespace ZR::Game::UI
