// Restarting through the session manager.
#include "game/ui/results/ButtonRestart.h"

#include "game/core/GameManager.h"

namespace ZR::Game::UI {

void ButtonRestart::OnDown() {
  if (Managers::GameManager::IsInstanceNull()) return;
  Managers::GameManager& game = Managers::GameManager::Instance();
  if (m_SetLevelFail) game.GameOver(true);
  game.ResetGame();
}

}  // namespace ZR::Game::UI
