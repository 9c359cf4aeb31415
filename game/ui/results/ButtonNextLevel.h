// Moves to the next level and resets the game.
#pragma once

#include "game/ui/results/ButtonBase.h"

namespace ZR::Game::UI {

class ButtonNextLevel final : public ButtonBase {
 protected:
  void OnDown() override;
};

}  // namespace ZR::Game::UI
