// Skips the level for a rewarded video: the video's placement is the button's own object name;
// a video watched to the end moves to the next level and resets the game, any other ending
// changes nothing.
#pragma once

#include "game/ui/results/ButtonBase.h"

namespace ZR::Game::UI {

class ButtonSkip final : public ButtonBase {
 protected:
  void OnDown() override;
};

}  // namespace ZR::Game::UI
