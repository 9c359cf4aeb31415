// The round caption's number.
#include "game/ui/hud/RoundText.h"

#include "game/tournament/GameCycleManager.h"

namespace ZR::Game::UI {

int RoundText::value() const {
  if (Managers::GameCycleManager::IsInstanceNull()) return 0;
  return Managers::GameCycleManager::Instance().Round();
}

}  // namespace ZR::Game::UI
