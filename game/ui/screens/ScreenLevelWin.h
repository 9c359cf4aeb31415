// The result screen after a won mini-game.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenLevelWin final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenLevelWin"; }
};

}  // namespace ZR::Game::UI
