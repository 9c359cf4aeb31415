// Rectangle layout, computed on demand from the chain of parent rectangles up to the canvas.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneVersion.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentArea() const {
  const RectTransform* parent = parentRect();
  if (parent == nullptr) return Rect::zero();
  parent->Sync();
  return parent->m_Rect;
}

Vector2 RectTransform::AnchorReference(const Rect& area) const {
  // Anchors outside 0..1 are legal (a rectangle hanging off its parent), so no clamping here.
  const Vector2 lo{area.x + area.width * m_AnchorMin.x, area.y + area.height * m_AnchorMin.y};
  const Vector2 hi{area.x + area.width * m_AnchorMax.x, area.y + area.height * m_AnchorMax.y};
  return {Mathf::LerpUnclamped(lo.x, hi.x, m_Pivot.x), Mathf::LerpUnclamped(lo.y, hi.y, m_Pivot.y)};
}

void RectTransform::Write(Vector2 anchoredPosition) const {
  m_AnchoredPosition = anchoredPosition;
  Transform& t = transform();
  Vector3 local = t.localPosition();
  local.x = m_Reference.x + anchoredPosition.x;
  local.y = m_Reference.y + anchoredPosition.y;
  t.SetLocalPosition(local);
  m_Driven = {local.x, local.y};
}

void RectTransform::Sync() const {
  if (Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->DrivesLayout()) {
    canvas->DriveRoot(const_cast<RectTransform&>(*this));
    return;
  }
  // Readers and setters come here for every access (a tween of an anchored position each frame,
  // up the whole chain): a rectangle already up to date against its parent's is left as it is.
  const Rect area = ParentArea();
  if (Canvas::s_FullLayout || !UpToDateWithin(area)) SyncWithin(area);
}

bool RectTransform::UpToDateWithin(const Rect& area) const {
  if (!m_Settled || !(area == m_Area)) return false;
  const Vector3 local = transform().localPosition();
  if (local.x != m_Driven.x || local.y != m_Driven.y) return false;
  const GameObject* parent = gameObject().parent();
  return (parent ? parent->GetHandle() : Handle{}) == m_Parent;
}

void RectTransform::SyncWithin(const Rect& area) const {
  ++s_LayoutCount;
  // Before its first update nobody relies on this rectangle's place: the first update adopts
  // whatever the Transform holds then.
  if (!m_Synced) transform().SetInLayout();
  m_Area = area;
  const Vector2 size{area.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                     area.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
  m_Rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
  m_Reference = AnchorReference(area);
  const Vector3 local = transform().localPosition();
  const GameObject* parent = gameObject().parent();
  const Handle parentHandle = parent ? parent->GetHandle() : Handle{};
  if (!m_Synced || parentHandle != m_Parent || local.x != m_Driven.x || local.y != m_Driven.y) {
    // First sight, a new parent, or someone moved the Transform: its place is the truth. (After a
    // reparent the new local position can equal the old one by chance, hence the parent check.)
    m_Synced = true;
    m_Parent = parentHandle;
    m_AnchoredPosition = {local.x - m_Reference.x, local.y - m_Reference.y};
    m_Driven = {local.x, local.y};
    m_Settled = false;
    ++s_Adoptions;
    SceneVersion::Bump();
    return;
  }
  Write(m_AnchoredPosition);
  m_Settled = true;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Sync();
  Write(position);
}

void RectTransform::Unsettle() {
  m_Settled = false;
  SceneVersion::Bump();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  Sync();  // settle the current place first, so it is not mistaken for an outside move
  m_AnchorMin = anchor;
  Unsettle();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Sync();
  m_AnchorMax = anchor;
  Unsettle();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  m_AnchorMin = min;
  m_AnchorMax = max;
  Unsettle();
}

void RectTransform::SetPivot(Vector2 pivot) {
  Sync();
  m_Pivot = pivot;
  Unsettle();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  Sync();
  m_SizeDelta = sizeDelta;
  Unsettle();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - offsetMin();
  SetSizeDelta(m_SizeDelta - change);
  SetAnchoredPosition(m_AnchoredPosition + Vector2::Scale(change, Vector2::one() - m_Pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  SetSizeDelta(m_SizeDelta + change);
  SetAnchoredPosition(m_AnchoredPosition + Vector2::Scale(change, m_Pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect area = ParentArea();
  Vector2 delta = m_SizeDelta;
  if (axis == Axis::Horizontal) {
    delta.x = size - area.width * (m_AnchorMax.x - m_AnchorMin.x);
  } else {
    delta.y = size - area.height * (m_AnchorMax.y - m_AnchorMin.y);
  }
  SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
  Sync();
  return m_Rect;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
  return corners;
}

}  // namespace Engine
