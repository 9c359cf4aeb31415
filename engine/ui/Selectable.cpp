// Interactable state and selection of pressable controls.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return m_Interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject());
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = m_TargetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  // Set before the calls below, so code they run already sees the control as held down.
  m_PointerDown = true;
  Select();
  OnPress(eventData);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Only an accepted press is released. Interactability is not asked again, so a control switched
  // off in mid-press still gets its OnRelease.
  if (!m_PointerDown) return;
  m_PointerDown = false;
  OnRelease(eventData);
}

void Selectable::OnSelect() {
  m_Selected = true;
  OnSelected();
}

void Selectable::OnDeselect() {
  if (!m_Selected) return;
  m_Selected = false;
  OnDeselected();
}

void Selectable::OnDisable() {
  m_PointerDown = false;
  if (m_Selected) {
    EventSystem* es = EventSystem::current();
    // The selection is given up through the event system while that still names this object, so it
    // is not left pointing at a disabled control; otherwise only the local flag needs clearing.
    if (es != nullptr && es->currentSelectedGameObject() == &gameObject()) {
      es->SetSelectedGameObject(nullptr);
    } else {
      OnDeselect();
    }
  }
  OnDisabled();
}

}  // namespace Engine
