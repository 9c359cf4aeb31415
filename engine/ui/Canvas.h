// The root of a user-interface tree. A root canvas covers the screen (overlay) or a camera's view
// at a plane in front of it (screen-space camera), and lays out its own rectangle: the screen's
// pixels divided by the scale factor. A canvas nested in another is laid out like any rectangle
// and may override the sorting order of what it contains.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace Engine {

class GameObject;
class RectTransform;
class World;

class Canvas final : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  // Every enabled canvas of every world, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases() { return s_Enabled; }
  // The nearest enabled canvas at or above the object, or null.
  static Canvas* Of(const GameObject& object);
  // Lays out every rectangle under the enabled root canvases of the world (or the current one),
  // so Transforms read directly are current. The world does this at the start of every frame and
  // after LateUpdate; call it after changing a layout when reading Transforms in the same frame.
  static void ForceUpdateCanvases(World& world);
  static void ForceUpdateCanvases();
  // Tests and benchmarks: true lays out every visible rectangle in every pass instead of only
  // those whose inputs changed (the results are the same).
  static void SetFullLayout(bool full) { s_FullLayout = full; }

  RenderMode renderMode() const { return m_RenderMode; }
  void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
  // The camera of a screen-space camera canvas; without one the canvas behaves as an overlay.
  Camera* worldCamera() const { return m_Camera.Get(); }
  void SetWorldCamera(Camera* camera) { m_Camera = camera; }
  float planeDistance() const { return m_PlaneDistance; }
  void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }

  // Higher orders are drawn later (on top) and receive the pointer first. A nested canvas uses
  // its own order only with overrideSorting, else the order of the canvas above it.
  int sortingOrder() const;
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  bool overrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool value) { m_OverrideSorting = value; }

  // Pixels per canvas unit: the canvas scaler's when the root carries an enabled one, else the
  // value set here (default 1). A nested canvas reports its root's.
  float scaleFactor() const;
  void SetScaleFactor(float factor) { m_ScaleFactor = factor > 0.0f ? factor : m_ScaleFactor; }
  float referencePixelsPerUnit() const;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  bool isOverlay() const { return eventCamera() == nullptr; }
  // The camera through which screen points reach this canvas: null for an overlay.
  Camera* eventCamera() const;
  // The pixels of the screen the root canvas covers.
  Rect pixelRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RectTransform;
  bool DrivesLayout() const { return enabled() && isRootCanvas(); }
  void DriveRoot(RectTransform& rect) const;
  static void LayOutChildren(const GameObject& parent, const Rect& area);

  static inline std::vector<Canvas*> s_Enabled;
  static inline bool s_FullLayout = false;
  // The world whose last layout pass left every rectangle settled, and the scene's version then.
  static inline const World* s_SettledWorld = nullptr;
  static inline uint64_t s_SettledVersion = 0;

  RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_Camera;
  float m_PlaneDistance = 100.0f;
  int m_SortingOrder = 0;
  bool m_OverrideSorting = false;
  float m_ScaleFactor = 1.0f;
  float m_ReferencePixelsPerUnit = 100.0f;
  // The root's rectangle at its last layout pass (the first pass always lays out).
  bool m_LaidOut = false;
  Rect m_LaidOutArea{};
};

}  // namespace Engine
