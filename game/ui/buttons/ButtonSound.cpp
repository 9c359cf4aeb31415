// The sound switch's state.
#include "game/ui/buttons/ButtonSound.h"

#include "game/core/SoundManager.h"

namespace ZR::Game::UI {

// Forwards the effects flip and query to the sound manager, which owns the state the button shows.
void ButtonSound::Toggle() {
  if (!Managers::SoundManager::IsInstanceNull()) Managers::SoundManager::Instance().ToggleSFXMute();
}

bool ButtonSound::IsMuted() const {
  // Without a manager the effects count as not muted.
  return !Managers::SoundManager::IsInstanceNull() &&
         Managers::SoundManager::Instance().IsSFXMuted();
}

}  // namespace ZR::Game::UI
