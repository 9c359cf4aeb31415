// Delivers the primary pointer to the user interface. Every frame, before other updates, it reads
// the pointer from Input and sends press, release, click, drag begin, drag and drag end to the
// topmost raycast target under the pointer (or the nearest ancestor that handles the event).
// Topmost: overlay canvases above camera canvases, then the higher camera depth, then the higher
// canvas sorting order, then the graphic drawn last (later in hierarchy order). Release and drag
// events go to the object that took the press, even after the pointer has left it. Only the first
// enabled event system of a world delivers.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem final : public Component {
 public:
  static constexpr int kExecutionOrder = -1000;  // pointer events before the game's updates

  // The first enabled event system of the current world, or null.
  static EventSystem* current();

  // Movement in pixels from the press after which a drag begins.
  int pixelDragThreshold() const { return m_DragThreshold; }
  void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels < 0 ? 0 : pixels; }

  // The selected object (a focused input field); changing it sends deselect, then select.
  GameObject* currentSelectedGameObject() const { return m_Selected.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // Every raycast target under the screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // Whether the pointer is over any raycast target now.
  bool IsPointerOverGameObject() const;
  // The pointer as the handlers last saw it.
  const PointerEventData& pointerEventData() const { return m_Pointer; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  RaycastResult TopmostAt(Vector2 screenPoint) const;
  void Press();
  void Release();
  void Drag();
  // Ends a press without a click: the system is disabled while the pointer is held.
  void Cancel();
  // Both ends of a press: pointer up, the click when released over what was pressed, end of drag.
  void EndPress(bool released);

  static inline std::vector<EventSystem*> s_Enabled;

  PointerEventData m_Pointer;
  Ref<GameObject> m_LastPressed;  // for counting repeated clicks
  Ref<GameObject> m_Selected;
  bool m_Selecting = false;
  int m_DragThreshold = 10;
};

}  // namespace Engine
