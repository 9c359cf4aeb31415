// Camera projections and point conversions. The conversions are computed from the camera's pose
// and lens directly rather than through the inverted projection matrix, which keeps far points
// accurate in single precision; the matrices are for the renderer and agree with them.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace Engine {

// Converts points between world, viewport and screen space and builds the renderer's matrices,
// working from the transform, lens fields and screen size at the moment of each call. Viewport
// space is the hub: WorldToScreenPoint and ScreenToWorldPoint each chain two conversions through
// it. HalfExtentAt supplies the lens part and pixelRect the screen part. OnEnable and OnDisable
// maintain the shared list that main() walks in enabling order; with no current world, main()
// accepts a tagged camera from any world.
Camera* Camera::main() {
  const World* current = World::Current();
  for (Camera* camera : s_Enabled) {
    if (camera->m_MainTag && (current == nullptr || &camera->world() == current)) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { s_Enabled.push_back(this); }

// The list holds raw pointers, so a camera has to leave it before it is destroyed. Erasing keeps
// the order of the rest, which decides what main() returns.
void Camera::OnDisable() { std::erase(s_Enabled, this); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {m_Viewport.x * w, m_Viewport.y * h, m_Viewport.width * w, m_Viewport.height * h};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }

int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  if (m_AspectOverride > 0.0f) return m_AspectOverride;
  const Rect r = pixelRect();
  // A full viewport on a 720 x 1280 screen gives 0.5625; an area without height falls back to 1
  // instead of dividing by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The pose is built with unit scale, so scaling the object does not distort the view. The Z flip
  // puts a point 5 units ahead at z = -5.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
         Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (m_Orthographic) {
    const float halfH = m_OrthographicSize;
    const float halfW = halfH * aspect();
    return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, m_Near, m_Far);
  }
  return Matrix4x4::Perspective(m_FieldOfView, aspect(), m_Near, m_Far);
}

Vector2 Camera::HalfExtentAt(float distance) const {
  // An orthographic view has the same extent at every distance. In perspective it grows linearly:
  // 60 degrees at distance 10 gives 10 * tan(30°), about 5.77.
  const float halfH = m_Orthographic ? m_OrthographicSize
                                     : distance * std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
  const Transform& t = transform();
  // The point in the camera's own frame (+Z forward), not the -Z view space.
  const Vector3 local = Quaternion::Inverse(t.rotation()) * (worldPoint - t.position());
  // Behind a perspective camera local.z is negative, and so are the half extents, which mirrors x
  // and y; callers must check the returned z before using them.
  const Vector2 half = HalfExtentAt(local.z);
  const float nx = half.x != 0.0f ? local.x / half.x : 0.0f;
  const float ny = half.y != 0.0f ? local.y / half.y : 0.0f;
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
  const Vector2 half = HalfExtentAt(viewportPoint.z);
  // Maps 0..1 back to -1..1 before scaling, so x = 0.75 lands half of the half-width right of
  // centre.
  const Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * half.x,
                      (viewportPoint.y * 2.0f - 1.0f) * half.y, viewportPoint.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
  const Rect r = pixelRect();
  return {r.width != 0.0f ? (screenPoint.x - r.x) / r.width : 0.0f,
          r.height != 0.0f ? (screenPoint.y - r.y) / r.height : 0.0f, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
  const Rect r = pixelRect();
  return {r.x + viewportPoint.x * r.width, r.y + viewportPoint.y * r.height, viewportPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
  // The ray starts on the near plane, not at the eye; orthographic rays then run parallel, while
  // perspective ones fan out.
  const Vector3 onNear = ViewportToWorldPoint({viewportPoint, m_Near});
  const Transform& t = transform();
  if (m_Orthographic) return Ray(onNear, t.forward());
  // Through the point one unit ahead rather than from the eye, so a zero near plane still works.
  return Ray(onNear, ViewportToWorldPoint({viewportPoint, 1.0f}) - t.position());
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  const Vector3 v = ScreenToViewportPoint({screenPoint, 0.0f});
  return ViewportPointToRay(v.xy());
}

}  // namespace Engine
