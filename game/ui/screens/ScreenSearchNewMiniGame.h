// The roulette screen, on which the next mini-game is drawn.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenSearchNewMiniGame final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenSearchNewMiniGame"; }
};

}  // namespace ZR::Game::UI
