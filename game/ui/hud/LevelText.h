// The player's level in a caption (the storage's current level plus m_AddLevel).
#pragma once

#include "game/ui/hud/NumberText.h"

namespace ZR::Game::UI {

class LevelText final : public NumberText {
 protected:
  int value() const override;
};

}  // namespace ZR::Game::UI
