// The tournament's round in a caption (the game cycle's round plus m_AddLevel).
#pragma once

#include "game/ui/hud/NumberText.h"

namespace ZR::Game::UI {

class RoundText final : public NumberText {
 protected:
  int value() const override;
};

}  // namespace ZR::Game::UI
