// A camera: what part of the world reaches the screen, and the conversions between world, viewport
// (0..1 over the camera's area) and screen points (pixels, origin bottom left). Its view space
// looks down -Z: world-to-view is Scale(1, 1, -1) * TRS(position, rotation, 1).inverse().
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace Engine {

class Camera final : public Component {
 public:
  // The first enabled camera tagged as the main one in the current world, or null.
  static Camera* main();
  // Every enabled camera of every world, in the order they were enabled.
  static const std::vector<Camera*>& allCameras() { return s_Enabled; }

  // Scene objects carry no tags, so the main-camera tag lives on the camera itself.
  bool isMainCamera() const { return m_MainTag; }
  void SetMainCamera(bool tagged) { m_MainTag = tagged; }

  float fieldOfView() const { return m_FieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees) { m_FieldOfView = Mathf::Clamp(degrees, 1e-5f, 179.0f); }
  float nearClipPlane() const { return m_Near; }
  void SetNearClipPlane(float distance) { m_Near = distance; }
  float farClipPlane() const { return m_Far; }
  void SetFarClipPlane(float distance) { m_Far = distance; }
  bool orthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  float orthographicSize() const { return m_OrthographicSize; }  // half the view's height
  void SetOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }
  float depth() const { return m_Depth; }  // drawing order among cameras
  void SetDepth(float depth) { m_Depth = depth; }
  Color backgroundColor() const { return m_Background; }
  void SetBackgroundColor(Color color) { m_Background = color; }

  // The camera's area of the screen as fractions (default: the whole screen).
  Rect rect() const { return m_Viewport; }
  void SetRect(Rect normalized) { m_Viewport = normalized; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width / height of the camera's area unless set explicitly.
  float aspect() const;
  void SetAspect(float aspect) { m_AspectOverride = aspect > 0.0f ? aspect : 0.0f; }
  void ResetAspect() { m_AspectOverride = 0.0f; }

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
  Matrix4x4 projectionMatrix() const;

  // z of a screen or viewport point is the distance in front of the camera, in world units.
  Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
  Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
  Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
  // The ray from the near plane through the point, away from the camera.
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  Ray ViewportPointToRay(Vector2 viewportPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's extent at a distance in front of the camera.
  Vector2 HalfExtentAt(float distance) const;

  static inline std::vector<Camera*> s_Enabled;

  bool m_MainTag = false;
  float m_FieldOfView = 60.0f;
  float m_Near = 0.3f;
  float m_Far = 1000.0f;
  bool m_Orthographic = false;
  float m_OrthographicSize = 5.0f;
  float m_Depth = 0.0f;
  Color m_Background{0.19f, 0.3f, 0.47f, 1.0f};
  Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
  float m_AspectOverride = 0.0f;  // 0: follow the pixel area
};

}  // namespace Engine
