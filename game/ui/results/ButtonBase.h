// The base of the screens' buttons: a press of the button on the same object calls Down, which
// plays the interface click and lets the button react (in OnDown), so no press can skip the
// click. Most buttons click first; a settings switch clicks after it has switched, so that the
// click already follows the new setting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ZR::Game::UI {

class ButtonBase : public Engine::Component {
 public:
  // The press handler: the click sound and the button's own reaction, in the button's order.
  void Down();

 protected:
  enum class eClick { BeforeReaction, AfterReaction };

  explicit ButtonBase(eClick i_Click = eClick::BeforeReaction) : m_Click(i_Click) {}

  virtual void OnDown() {}

  // Listens to the Engine::Button of this object while enabled (add that button first).
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayClickSound();

  eClick m_Click;
  Engine::Subscription m_ClickSubscription;
};

}  // namespace ZR::Game::UI
