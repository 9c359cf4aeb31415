// What the characters hear from the tournament around them: the end of the start countdown
// (raised right after the level starts; the round's actors begin there), the mini-game being
// played and the tournament's phase. The countdown screen raises the first, the mini-game manager
// and the game cycle answer the others; until those are wired, whoever runs the round (a
// headless driver, a test) does.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Characters {

class CharacterSignals final {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // The start countdown ended.
  static inline Engine::Event<> CountdownFinishedListeners;

  // The mini-game being played; Running until a source is set.
  static eMiniGameType CurrentMiniGame() {
    return s_CurrentMiniGame ? s_CurrentMiniGame() : eMiniGameType::Running;
  }
  static void SetCurrentMiniGameSource(std::function<eMiniGameType()> i_Source) {
    s_CurrentMiniGame = std::move(i_Source);
  }

  // The tournament's phase; LobbyWelcome until a source is set.
  static eGameCycleType CurrentGameCycle() {
    return s_CurrentGameCycle ? s_CurrentGameCycle() : eGameCycleType::LobbyWelcome;
  }
  static void SetCurrentGameCycleSource(std::function<eGameCycleType()> i_Source) {
    s_CurrentGameCycle = std::move(i_Source);
  }

  static void ResetForTests() {
    s_CurrentMiniGame = nullptr;
    s_CurrentGameCycle = nullptr;
  }

 private:
  static inline std::function<eMiniGameType()> s_CurrentMiniGame;
  static inline std::function<eGameCycleType()> s_CurrentGameCycle;
};

}  // namespace ZR::Game::Characters
