// The vibration switch's state.
#include "game/ui/buttons/ButtonVibration.h"

#include "game/core/GameConfig.h"

namespace ZR::Game::UI {

// Works directly on the haptics flag of the shared configuration, inverted for the picture:
// vibration working means not muted.
void ButtonVibration::Toggle() {
  if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
    config->Settings.Haptic.SetIsWork(!config->Settings.Haptic.IsWork());
  }
}

bool ButtonVibration::IsMuted() const {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  // A missing configuration shows the normal sprite, and Toggle() then does nothing.
  return config != nullptr && !config->Settings.Haptic.IsWork();
}

}  // namespace ZR::Game::UI
