// The screen of the tournament's winner.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenGameWin final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenGameWin"; }
};

}  // namespace ZR::Game::UI
