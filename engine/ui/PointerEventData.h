// What a pointer event tells its handler: where the pointer is and was pressed, which object it
// pressed, what it is dragging, and through which camera the screen point was read.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Engine {

class Graphic;

// One raycast target under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Camera> camera;  // null for an overlay canvas
  Vector2 screenPosition{};
  Vector3 worldPosition{};
  int sortingOrder = 0;
  int depth = 0;  // drawing order: larger is drawn later, on top

  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;  // 0 is the primary pointer (finger or left mouse button)
  Vector2 position{};
  Vector2 delta{};                      // movement since the previous frame
  Vector2 pressPosition{};              // where the current press began
  RaycastResult pointerCurrentRaycast;  // what was under the pointer at the last press or release
  RaycastResult pointerPressRaycast;    // what was under the pointer when it was pressed
  Ref<GameObject> pointerPress;         // the object that took the press (a press or click handler)
  Ref<GameObject> rawPointerPress;      // the raycast target that was pressed
  Ref<GameObject> pointerDrag;          // the object that takes drag events for this press
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;      // presses in quick succession on the same object
  double clickTime = 0.0;  // unscaled time of the last press

  // The camera of the canvas that was pressed (null for an overlay).
  Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
};

}  // namespace Engine
