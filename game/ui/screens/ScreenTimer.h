// The timer screen, which carries the start countdown of every mini-game.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenTimer final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenTimer"; }
};

}  // namespace ZR::Game::UI
