// What the characters read from the tournament around them: the end of the start countdown
// (raised right after the level starts; the round's actors begin there), the mini-game being
// played (the mini-game manager's) and the tournament's phase (the game cycle's).
#pragma once

#include "engine/core/Event.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Characters {

class CharacterSignals final {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // The start countdown ended: the countdown (TimerGo) raises it right after its own finished
  // event, so the characters do not depend on the screens.
  static inline Engine::Event<> CountdownFinishedListeners;

  // The mini-game being played; Running while there is no mini-game manager.
  static eMiniGameType CurrentMiniGame();
  // The tournament's phase; LobbyWelcome while there is no game cycle.
  static eGameCycleType CurrentGameCycle();

  // Where the two answers come from. The tournament's managers install them (see
  // MiniGamesManager.cpp, GameCycleManager.cpp), so the characters never include the tournament
  // and a character alone in a test or a tool reads the defaults.
  using MiniGameSource = eMiniGameType (*)();
  using GameCycleSource = eGameCycleType (*)();
  static inline MiniGameSource s_MiniGameSource = nullptr;
  static inline GameCycleSource s_GameCycleSource = nullptr;
};

}  // namespace ZR::Game::Characters
