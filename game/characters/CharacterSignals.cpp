// The characters' view of the tournament, through its managers when they exist (never created
// from here: a character alone in a test or a tool must not conjure a tournament).
#include "game/characters/CharacterSignals.h"

#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::Characters {

CharacterSignals::eMiniGameType CharacterSignals::CurrentMiniGame() {
  if (Managers::MiniGamesManager::IsInstanceNull()) return eMiniGameType::Running;
  return Managers::MiniGamesManager::Instance().CurrentMiniGame();
}

CharacterSignals::eGameCycleType CharacterSignals::CurrentGameCycle() {
  if (Managers::GameCycleManager::IsInstanceNull()) return eGameCycleType::LobbyWelcome;
  return Managers::GameCycleManager::Instance().GameCycleType();
}

}  // namespace ZR::Game::Characters
