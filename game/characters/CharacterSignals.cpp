// The characters' view of the tournament, through the sources its managers install (never created
// from here: a character alone in a test or a tool must not conjure a tournament).
#include "game/characters/CharacterSignals.h"

namespace ZR::Game::Characters {

CharacterSignals::eMiniGameType CharacterSignals::CurrentMiniGame() {
  return s_MiniGameSource ? s_MiniGameSource() : eMiniGameType::Running;
}

CharacterSignals::eGameCycleType CharacterSignals::CurrentGameCycle() {
  return s_GameCycleSource ? s_GameCycleSource() : eGameCycleType::LobbyWelcome;
}

}  // namespace ZR::Game::Characters
