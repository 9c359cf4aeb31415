// Where the game's screens hear that a mini-game reports ready: the mini-game base's readiness
// event is forwarded here (one listener that raises this), so the screens do not depend on the
// mini-games' own code.
#pragma once

#include "engine/core/Event.h"

namespace ZR::Game::MiniGames {
class MiniGameBase;
}

namespace ZR::Game::UI {

class ScreenEvents final {
 public:
  // Raised when a mini-game reports ready; the argument is that mini-game (may be null).
  static inline Engine::Event<MiniGames::MiniGameBase*> MiniGameReadyListeners;
};

}  // namespace ZR::Game::UI
