// The tutorial screen; the tutorial opens it itself when a drawing hint is due.
#pragma once

#include "game/ui/screens/MenuScreenBaseV2.h"

namespace ZR::Game::UI {

class ScreenTutorial final : public MenuScreenBaseV2 {
 public:
  const char* ClassName() const override { return "ScreenTutorial"; }
};

}  // namespace ZR::Game::UI
