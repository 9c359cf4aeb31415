// The progress bar shown in the race only.
#include "game/ui/hud/LevelProgressController.h"

#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::UI {

// Shows or hides the bar's object by the current mini-game, hiding it when there is no manager.
// The choice is made only on enabling; a later change of mini-game does not move it.
void LevelProgressController::OnEnable() {
  Engine::GameObject* root = m_Root.Get();
  if (root == nullptr) return;
  const bool isRunning = !Managers::MiniGamesManager::IsInstanceNull() &&
                         Managers::MiniGamesManager::Instance().CurrentMiniGame() ==
                             Data::GameConstants::eMiniGameType::Running;
  root->SetActive(isRunning);
}

}  // namespace ZR::Game::UI
