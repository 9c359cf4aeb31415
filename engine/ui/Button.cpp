// Button events.
#include "engine/ui/Button.h"

namespace Engine {

// Clicks from the pointer and from code share one interactable check; presses raise onPointerDown.
void Button::Click() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::OnPress(PointerEventData&) { onPointerDown.Raise(); }

}  // namespace Engine
