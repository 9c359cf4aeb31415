// The settings switches' press and picture.
#include "game/ui/buttons/ButtonAudioBase.h"

namespace ZR::Game::UI {

// Keeps the picture in step with the switch by asking IsMuted() again after each flip instead of
// holding a copy of the state.
void ButtonAudioBase::OnEnable() {
  ButtonBase::OnEnable();
  Refresh();
}

void ButtonAudioBase::OnDown() {
  Toggle();
  Refresh();
}

void ButtonAudioBase::Refresh() {
  Engine::Image* image = Image.Get();
  if (image == nullptr) return;
  image->SetSprite(IsMuted() ? MuteImage : NormalImage);
  // Runs after the sprite is set, because the size is taken from it.
  image->SetNativeSize();
}

}  // namespace ZR::Game::UI
