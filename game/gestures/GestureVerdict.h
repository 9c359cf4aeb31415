// The mini-game's answer to each gesture of the player that reached it: true when it was the right
// one. The mini-game base raises it (as its GestureResultListeners); the trail of the stroke, the
// haptics, the tutorial and the praise effects listen. It lives here, below both sides, so that
// the trail does not depend on the mini-games.
#pragma once

#include "engine/core/Event.h"

namespace ZR::Game::Objects {

struct GestureVerdict {
  static inline Engine::Event<bool> Listeners;
};

}  // namespace ZR::Game::Objects
