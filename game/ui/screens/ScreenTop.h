// The top bar shown over the lobby.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenTop final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenTop"; }
};

}  // namespace ZR::Game::UI
