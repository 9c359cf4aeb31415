// The UI rectangle of a scene object, kept beside its Transform. The rectangle is placed in its
// parent's rectangle by anchors (fractions of the parent), a pivot (a fraction of itself), an
// anchored position (the pivot relative to the anchor reference point) and a size delta (what is
// added to the anchors' span). The object's Transform stays the one pose in the world: the
// rectangle drives the Transform's local x and y, and a Transform moved by someone else (a tween,
// a reparent, a world position) moves the anchored position with it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleTable.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class GameObject;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The object's rectangle, added when missing.
  static RectTransform& Ensure(GameObject& object);

  Vector2 anchorMin() const { return m_AnchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return m_AnchorMax; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return m_Pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 sizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);
  // The lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in its own local space: the pivot is at the origin.
  Rect rect() const;
  // Corners in local space and in the world: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The parent object's rectangle, or null when the parent has none (then the parent's area is
  // taken as an empty rectangle at its origin).
  RectTransform* parentRect() const;

  // Brings this rectangle and the chain above it up to date (linear in the depth) with the parents,
  // the canvas and anyone who moved the Transform. Every reader above does this itself; call it
  // before reading the Transform of a UI object directly.
  void ForceUpdate() const { Sync(); }

  // How many times a rectangle was computed (by the canvases' pass or by a reader), in all worlds:
  // a count for tests and benchmarks of the incremental layout.
  static uint64_t layoutCount() { return s_LayoutCount; }

 private:
  friend class Canvas;

  void Sync() const;
  // The update against a parent rectangle already brought up to date (the canvas's top-down
  // layout pass).
  void SyncWithin(const Rect& parentArea) const;
  // True when SyncWithin(parentArea) would leave everything as it is: the last update wrote the
  // Transform against this very area, parent and own inputs, and nobody moved the Transform since.
  bool UpToDateWithin(const Rect& parentArea) const;
  Rect ParentArea() const;
  // Where the anchored position is measured from, in the parent's local space.
  Vector2 AnchorReference(const Rect& parentArea) const;
  void Write(Vector2 anchoredPosition) const;
  // An own input changed: the next update writes the Transform again.
  void Unsettle();

  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_SizeDelta{100.0f, 100.0f};
  mutable Vector2 m_AnchoredPosition{};
  mutable Rect m_Rect{};          // the local rectangle at the last update
  mutable Vector2 m_Reference{};  // the anchor reference point at the last update
  mutable Vector2 m_Driven{};     // the local x, y last written to the Transform
  mutable Handle m_Parent{};      // the parent object at the last update
  mutable bool m_Synced = false;  // false until the first update adopts the Transform's place
  mutable Rect m_Area{};          // the parent area of the last update
  // The last update wrote the Transform and no own input changed since. After an adoption one
  // more update is due: writing the adopted place back can round it by an ulp.
  mutable bool m_Settled = false;

  static inline uint64_t s_LayoutCount = 0;
  // Updates that adopted a Transform's place; each needs one more update to settle.
  static inline uint64_t s_Adoptions = 0;
};

}  // namespace Engine
