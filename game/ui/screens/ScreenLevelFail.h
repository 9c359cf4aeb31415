// The result screen after a lost mini-game.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenLevelFail final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenLevelFail"; }
};

}  // namespace ZR::Game::UI
