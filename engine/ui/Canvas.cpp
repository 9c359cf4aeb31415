// Canvas placement and scaling.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneVersion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Canvas::OnEnable() {
  SceneVersion::Bump();
  s_Enabled.push_back(this);
  CanvasUpdateSystem::Of(world());
}

void Canvas::OnDisable() {
  SceneVersion::Bump();
  std::erase(s_Enabled, this);
}

Canvas* Canvas::Of(const GameObject& object) {
  for (const GameObject* go = &object; go != nullptr; go = go->parent()) {
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
  }
  return nullptr;
}

// Top down, so each rectangle is laid out once against its parent's fresh rectangle. Hidden
// subtrees are skipped: nothing draws them, and whoever reads one brings it up to date then.
// A rectangle whose update would change nothing is not computed again; its children are still
// visited, because a Transform below may have been moved by someone else.
void Canvas::LayOutChildren(const GameObject& parent, const Rect& area) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    const GameObject* child = parent.GetChild(i);
    if (child == nullptr || !child->activeSelf()) continue;
    const RectTransform* rt = child->GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    if (s_FullLayout || !rt->UpToDateWithin(area)) rt->SyncWithin(area);
    LayOutChildren(*child, rt->m_Rect);
  }
}

void Canvas::ForceUpdateCanvases(World& world) {
  // Nothing below a root depends on its place in the world, only on its rectangle: when nothing
  // in the scene changed since the last pass left every rectangle settled, a canvas whose
  // rectangle is the same has nothing to lay out (the walk would only confirm it).
  const bool unchanged =
      !s_FullLayout && s_SettledWorld == &world && SceneVersion::Current() == s_SettledVersion;
  const uint64_t adoptions = RectTransform::s_Adoptions;
  const std::vector<Canvas*> canvases = s_Enabled;  // layout never enables canvases, but be safe
  for (Canvas* canvas : canvases) {
    if (&canvas->world() != &world || !canvas->isRootCanvas()) continue;
    const RectTransform* root = canvas->gameObject().GetComponent<RectTransform>();
    if (root == nullptr) continue;
    root->ForceUpdate();
    if (unchanged && canvas->m_LaidOut && root->m_Rect == canvas->m_LaidOutArea) continue;
    LayOutChildren(canvas->gameObject(), root->m_Rect);
    canvas->m_LaidOut = true;
    canvas->m_LaidOutArea = root->m_Rect;
  }
  // A rectangle that adopted its Transform's place in this pass settles in the next one.
  const bool settled = RectTransform::s_Adoptions == adoptions;
  s_SettledWorld = settled ? &world : nullptr;
  s_SettledVersion = SceneVersion::Current();
}

void Canvas::ForceUpdateCanvases() {
  if (World* world = World::Current()) ForceUpdateCanvases(*world);
}

bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject().parent();
  return parent == nullptr || Of(*parent) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* go = gameObject().parent(); go != nullptr; go = go->parent()) {
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) root = c;
  }
  return const_cast<Canvas*>(root);
}

int Canvas::sortingOrder() const {
  if (m_OverrideSorting || isRootCanvas()) return m_SortingOrder;
  const Canvas* above = Of(*gameObject().parent());
  return above ? above->sortingOrder() : m_SortingOrder;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return rootCanvas()->scaleFactor();
  if (const auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
    return scaler->ScaleFactorFor(pixelRect().size());
  }
  return m_ScaleFactor;
}

float Canvas::referencePixelsPerUnit() const {
  if (!isRootCanvas()) return rootCanvas()->referencePixelsPerUnit();
  if (const auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
    return scaler->referencePixelsPerUnit();
  }
  return m_ReferencePixelsPerUnit;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->m_RenderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  return root->m_Camera.Get();
}

Rect Canvas::pixelRect() const {
  if (const Camera* camera = eventCamera()) return camera->pixelRect();
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::DriveRoot(RectTransform& rt) const {
  const Rect pixels = pixelRect();
  const float scale = scaleFactor();
  const Vector2 size = pixels.size() / scale;
  rt.m_AnchorMin = Vector2::zero();
  rt.m_AnchorMax = Vector2::zero();
  rt.m_Pivot = {0.5f, 0.5f};
  rt.m_SizeDelta = size;
  rt.m_Rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};

  Transform& t = transform();
  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  float worldScale = scale;
  if (const Camera* camera = eventCamera()) {
    // Centred on the camera's axis at the plane distance, scaled so the canvas fills the view.
    const Transform& ct = camera->transform();
    position = ct.position() + ct.forward() * m_PlaneDistance;
    rotation = ct.rotation();
    const float viewHeight =
        Vector3::Distance(camera->ViewportToWorldPoint({0.5f, 1.0f, m_PlaneDistance}),
                          camera->ViewportToWorldPoint({0.5f, 0.0f, m_PlaneDistance}));
    worldScale = size.y != 0.0f ? viewHeight / size.y : 1.0f;
  } else {
    // Overlay: one world unit is one screen pixel.
    position = {pixels.center(), 0.0f};
  }
  t.SetPosition(position);
  t.SetRotation(rotation);
  Vector3 parentScale = Vector3::one();
  if (const Transform* p = t.parent()) parentScale = p->lossyScale();
  auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
  t.SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                   divide(worldScale, parentScale.z)});

  const Vector3 local = t.localPosition();
  rt.m_Reference = Vector2::zero();
  rt.m_AnchoredPosition = {local.x, local.y};
  rt.m_Driven = {local.x, local.y};
  rt.m_Synced = true;
  rt.m_Settled = false;  // should the canvas stop driving it, its next update is a full one
  rt.m_Parent = t.parent() ? t.parent()->gameObject().GetHandle() : Handle{};
}

}  // namespace Engine
