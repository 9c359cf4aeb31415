// Press handling shared by the screens' buttons.
#include "game/ui/results/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ZR::Game::UI {

void ButtonBase::OnEnable() {
  Engine::Button* button = GetComponent<Engine::Button>();
  if (button == nullptr) return;
  Engine::Ref<ButtonBase> self(this);
  m_ClickSubscription = button->onClick.Subscribe([self] {
    if (ButtonBase* live = self.Get()) live->Down();
  });
}

void ButtonBase::OnDisable() { m_ClickSubscription.Reset(); }

void ButtonBase::Down() {
  PlayClickSound();
  OnDown();
}

void ButtonBase::PlayClickSound() {
  // The interface click belongs to the sound manager, which the game does not have yet; once it
  // exists its click sound is played from here, before any button reacts.
}

}  // namespace ZR::Game::UI
