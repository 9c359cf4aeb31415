// The music switch: mutes or unmutes the music and keeps the choice.
#pragma once

#include "game/ui/buttons/ButtonAudioBase.h"

namespace ZR::Game::UI {

class ButtonMusic final : public ButtonAudioBase {
 protected:
  void Toggle() override;
  bool IsMuted() const override;
};

}  // namespace ZR::Game::UI
