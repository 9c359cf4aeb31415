// Conversions between screen points and UI rectangles. A null camera means an overlay canvas,
// whose world units are screen pixels.
#pragma once

#include <span>
#include <vector>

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
  // Many points at once (a stroke's trail): appends to localPoints what the call above gives for
  // each point, leaving out the points it answers false for. The rectangle is brought up to date
  // for the first two points only (the second update settles it), not for every point.
  static void ScreenPointsToLocalPointsInRectangle(const RectTransform& rect,
                                                   std::span<const Vector2> screenPoints,
                                                   const Camera* camera,
                                                   std::vector<Vector2>& localPoints);
  // Inside means from the minimum edges up to but excluding the maximum edges.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};

}  // namespace Engine
