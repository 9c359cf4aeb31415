// The level caption's number.
#include "game/ui/hud/LevelText.h"

#include "game/core/StorageManager.h"

namespace ZR::Game::UI {

int LevelText::value() const {
  if (Managers::StorageManager::IsInstanceNull()) return 0;
  return Managers::StorageManager::Instance().CurrentLevel();
}

}  // namespace ZR::Game::UI
