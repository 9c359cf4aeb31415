// Conversions between screen points and UI rectangles. A null camera means an overlay canvas,
// whose world units are screen pixels.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace Engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // Where the screen point's ray meets the rectangle's plane; false when it never does.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // The same point in the rectangle's local space (pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  // Inside means from the minimum edges up to but excluding the maximum edges.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};

}  // namespace Engine
