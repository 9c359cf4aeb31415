// Press handling shared by the screens' buttons.
#include "game/ui/results/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/SoundManager.h"

namespace ZR::Game::UI {

// Turns clicks of the Engine::Button on this object into Down while the component is enabled;
// without such a button it never subscribes.
void ButtonBase::OnEnable() {
  Engine::Button* button = GetComponent<Engine::Button>();
  if (button == nullptr) return;
  Engine::Ref<ButtonBase> self(this);
  // Captures a Ref instead of this, so a click outliving the component finds null and does
  // nothing.
  m_ClickSubscription = button->onClick.Subscribe([self] {
    if (ButtonBase* live = self.Get()) live->Down();
  });
}

void ButtonBase::OnDisable() { m_ClickSubscription.Reset(); }

void ButtonBase::Down() {
  if (m_Click == eClick::BeforeReaction) PlayClickSound();
  OnDown();
  if (m_Click == eClick::AfterReaction) PlayClickSound();
}

void ButtonBase::PlayClickSound() {
  // Without a sound manager, OnDown still runs.
  if (Managers::SoundManager::IsInstanceNull()) return;
  Managers::SoundManager::Instance().PlayUIClickSound();
}

}  // namespace ZR::Game::UI
