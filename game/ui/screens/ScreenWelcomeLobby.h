// The welcome lobby screen: the tournament's title and the start control.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenWelcomeLobby final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenWelcomeLobby"; }
};

}  // namespace ZR::Game::UI
