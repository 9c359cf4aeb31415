// The base of controls the player presses (buttons, input fields): an interactable switch that
// the canvas groups above can turn off too, and selection on press. Subclasses react in the
// protected hooks; the bookkeeping stays here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool value) { m_Interactable = value; }
  // Enabled, interactable, and not switched off by a canvas group above.
  bool IsInteractable() const;
  // The graphic that shows the control's state; by default the one on its own object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }
  bool isPointerDown() const { return m_PointerDown; }
  bool isSelected() const { return m_Selected; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) final;
  void OnPointerUp(PointerEventData& eventData) final;
  void OnSelect() final;
  void OnDeselect() final;

 protected:
  Selectable() = default;
  void OnDisable() final;

  virtual void OnPress(PointerEventData&) {}
  virtual void OnRelease(PointerEventData&) {}
  virtual void OnSelected() {}
  virtual void OnDeselected() {}
  // After the control let go of the pointer and its selection on being disabled.
  virtual void OnDisabled() {}

 private:
  bool m_Interactable = true;
  bool m_PointerDown = false;
  bool m_Selected = false;
  Ref<Graphic> m_TargetGraphic;
};

}  // namespace Engine
