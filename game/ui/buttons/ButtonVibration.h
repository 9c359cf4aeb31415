// The vibration switch: flips the stored "IsVibrationOn" through the haptics settings.
#pragma once

#include "game/ui/buttons/ButtonAudioBase.h"

namespace ZR::Game::UI {

class ButtonVibration final : public ButtonAudioBase {
 protected:
  void Toggle() override;
  bool IsMuted() const override;
};

}  // namespace ZR::Game::UI
