// The music switch's state.
#include "game/ui/buttons/ButtonMusic.h"

#include "game/core/SoundManager.h"

namespace ZR::Game::UI {

// Forwards the flip and the query to the sound manager, so the button holds no state of its own.
void ButtonMusic::Toggle() {
  if (!Managers::SoundManager::IsInstanceNull())
    Managers::SoundManager::Instance().ToggleMusicMute();
}

bool ButtonMusic::IsMuted() const {
  // Without a manager the music counts as not muted.
  return !Managers::SoundManager::IsInstanceNull() &&
         Managers::SoundManager::Instance().IsMusicMuted();
}

}  // namespace ZR::Game::UI
