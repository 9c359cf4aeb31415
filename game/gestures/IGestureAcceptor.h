// What the drawing zone needs of the running mini-game: the gesture types it accepts right now.
// The mini-game base derives from this next to Engine::Component (as pointer handlers do), and the
// capture finds the first active component implementing it in the world.
#pragma once

#include <vector>

#include "game/gestures/GestureType.h"

namespace ZR::Game::Objects {

class IGestureAcceptor {
 public:
  virtual ~IGestureAcceptor() = default;
  // A fresh list, asked once per finished stroke; an empty list makes every stroke None.
  virtual std::vector<Data::GestureType::eType> GetGestures() = 0;
};

}  // namespace ZR::Game::Objects
