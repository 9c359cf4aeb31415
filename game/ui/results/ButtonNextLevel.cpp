// The next level through the storage and session managers.
#include "game/ui/results/ButtonNextLevel.h"

#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::UI {

void ButtonNextLevel::OnDown() {
  Managers::StorageManager& storage = Managers::StorageManager::Instance();
  storage.SetCurrentLevel(storage.CurrentLevel() + 1);
  if (!Managers::GameManager::IsInstanceNull()) Managers::GameManager::Instance().ResetGame();
}

}  // namespace ZR::Game::UI
