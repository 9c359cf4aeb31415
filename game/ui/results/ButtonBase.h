// The base of the screens' buttons: a press of the button on the same object calls Down, which
// plays the interface click and then lets the button react. The subclass reacts in OnDown, so no
// press can skip the click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ZR::Game::UI {

class ButtonBase : public Engine::Component {
 public:
  // The press handler: the click sound first, then the button's own reaction.
  void Down();

 protected:
  ButtonBase() = default;

  virtual void OnDown() {}

  // Listens to the Engine::Button of this object while enabled (add that button first).
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayClickSound();

  Engine::Subscription m_ClickSubscription;
};

}  // namespace ZR::Game::UI
