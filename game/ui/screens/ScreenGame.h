// The game HUD screen, shown while a mini-game is played.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenGame final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenGame"; }
};

}  // namespace ZR::Game::UI
