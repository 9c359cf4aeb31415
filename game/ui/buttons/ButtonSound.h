// The effects switch: mutes or unmutes every sound effect, clicks included, and keeps the choice.
#pragma once

#include "game/ui/buttons/ButtonAudioBase.h"

namespace ZR::Game::UI {

class ButtonSound final : public ButtonAudioBase {
 protected:
  void Toggle() override;
  bool IsMuted() const override;
};

}  // namespace ZR::Game::UI
