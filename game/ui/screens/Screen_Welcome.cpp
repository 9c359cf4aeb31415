// The welcome screen's start.
#include "game/ui/screens/Screen_Welcome.h"

#include "game/core/GameManager.h"

namespace ZandrelSDKSlim {

// Listens to the start control only between enabling and disabling, and does nothing without a
// control; a tap starts the level first and then closes the screen.
void Screen_Welcome::OnEnable() {
  ZandrelSDKSlim::TapToStart* control = TapToStart.Get();
  if (control == nullptr) return;
  Engine::Ref<Screen_Welcome> self(this);
  m_TapSubscription = control->onTap.Subscribe([self] {
    if (auto* live = self.Get()) live->tapCallback();
  });
}

void Screen_Welcome::OnDisable() { m_TapSubscription.Reset(); }

void Screen_Welcome::tapCallback() {
  ZR::Game::Managers::GameManager::Instance().LevelStarted();
  Close();
}

}  // namespace ZandrelSDKSlim
