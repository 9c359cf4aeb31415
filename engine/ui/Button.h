// A button: onClick when the player presses and releases on it (without dragging the press away),
// onPointerDown as soon as the press lands. Nothing fires while it is not interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  Event<> onPointerDown;

  // Clicks the button as the player would (nothing when not interactable): for keyboard
  // shortcuts and tools.
  void Click();

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnPress(PointerEventData& eventData) override;
};

}  // namespace Engine
