// Screen point conversions for UI rectangles.
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera != nullptr) return camera->ScreenPointToRay(screenPoint);
  // Overlay: straight into the screen from in front of the canvas plane.
  return Ray({screenPoint, -100.0f}, Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (camera != nullptr) return camera->WorldToScreenPoint(worldPoint).xy();
  return worldPoint.xy();
}

namespace {

// Where the ray meets the plane of the (already updated) rectangle's transform.
bool HitPlane(const Transform& t, const Ray& ray, Vector3& worldPoint) {
  const Vector3 normal = t.rotation() * Vector3::back();
  const float facing = Vector3::Dot(ray.direction, normal);
  if (Mathf::Abs(facing) < 1e-8f) return false;  // the ray runs along the plane
  const float distance = Vector3::Dot(t.position() - ray.origin, normal) / facing;
  if (distance < 0.0f) return false;  // the plane is behind the ray
  worldPoint = ray.GetPoint(distance);
  return true;
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
  worldPoint = Vector3::zero();
  rect.ForceUpdate();
  return HitPlane(rect.transform(), ScreenPointToRay(camera, screenPoint), worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
  localPoint = Vector2::zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect.transform().InverseTransformPoint(world).xy();
  return true;
}

void RectTransformUtility::ScreenPointsToLocalPointsInRectangle(
    const RectTransform& rect, std::span<const Vector2> screenPoints, const Camera* camera,
    std::vector<Vector2>& localPoints) {
  const Transform& t = rect.transform();
  for (size_t i = 0; i < screenPoints.size(); ++i) {
    // An update that adopted a moved Transform writes the place back on the next one (which can
    // round it by an ulp); after that, updating again changes nothing.
    if (i < 2) rect.ForceUpdate();
    Vector3 world;
    if (!HitPlane(t, ScreenPointToRay(camera, screenPoints[i]), world)) continue;
    localPoints.push_back(t.InverseTransformPoint(world).xy());
  }
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect.rect().Contains(local);
}

}  // namespace Engine
