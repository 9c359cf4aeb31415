// A start control: a press anywhere on its rectangle (a raycast target on the same object)
// raises onTap while the control is enabled. What the tap does is bound to onTap by whoever
// sets the screen up, as an editor binds a control's action.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace ZandrelSDKSlim {

class TapToStart final : public Engine::Component, public Engine::IPointerDownHandler {
 public:
  Engine::Event<> onTap;

  // Taps as the player would: nothing while the control is disabled or its object inactive.
  void Tap();

  void OnPointerDown(Engine::PointerEventData& eventData) override;
};

}  // namespace ZandrelSDKSlim
