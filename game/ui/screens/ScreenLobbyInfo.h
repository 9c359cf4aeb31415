// The lobby information screen, shown while contestants gather and after a round's qualification.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenLobbyInfo final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenLobbyInfo"; }
};

}  // namespace ZR::Game::UI
