// The fail screen's restart: optionally counts the level as lost for good, then resets the game
// to the welcome phase.
#pragma once

#include "game/ui/results/ButtonBase.h"

namespace ZR::Game::UI {

class ButtonRestart final : public ButtonBase {
 public:
  // Editor-set: report the game over (without a continue) before the reset.
  bool m_SetLevelFail = false;

 protected:
  void OnDown() override;
};

}  // namespace ZR::Game::UI
