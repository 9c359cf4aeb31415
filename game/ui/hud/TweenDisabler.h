// Finishes every tween on its object's transform when the object is hidden, so an element hidden
// mid-animation shows its end state, not a frozen middle, when it is shown again.
#pragma once

#include "engine/core/Component.h"

namespace ZR::Game::UI {

class TweenDisabler final : public Engine::Component {
 protected:
  void OnDisable() override;
};

}  // namespace ZR::Game::UI
