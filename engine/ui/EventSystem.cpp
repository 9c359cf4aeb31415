// Pointer event delivery: raycasting the canvases and running the press, drag and release steps.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {
// Turns one frame's mouse state into calls on UI handlers. Update compares the mouse button with
// its state in the last frame and runs Press, Drag or Release, all working on the shared m_Pointer
// record. Press raycasts the canvases and stores who took the press and who would take a drag;
// Drag and EndPress then work from those stored handles, not from what lies under the pointer now.
// EndPress is the common exit for a release and for a system being disabled, and it clears the
// handles so that the next press starts fresh.
constexpr double kMultiClickSeconds = 0.3;

// The world's enabled root canvases in hierarchy order (what a walk of the scene finds first),
// taken from the registry of enabled canvases rather than from a walk of the whole scene.
std::vector<Canvas*> RootCanvasesInHierarchyOrder(const World& world) {
  std::vector<std::pair<std::vector<size_t>, Canvas*>> found;
  for (Canvas* canvas : Canvas::allCanvases()) {
    if (&canvas->world() != &world || !canvas->enabled()) continue;
    const GameObject& go = canvas->gameObject();
    if (go.IsDestroying() || !canvas->isRootCanvas()) continue;
    std::vector<size_t> path;
    // Collected from the canvas up to its root object, then reversed so that the topmost index is
    // compared first. A canvas at child 2 of root object 1 gets {1, 2}, which sorts after {0} and
    // {1, 0} but before {3}.
    for (const GameObject* o = &go; o != nullptr; o = o->parent())
      path.push_back(o->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    found.emplace_back(std::move(path), canvas);
  }
  // Sibling-index paths sort in the order of a depth-first walk; stable for two on one object.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(found.size());
  for (auto& [path, canvas] : found) out.push_back(canvas);
  return out;
}
}  // namespace

EventSystem* EventSystem::current() {
  const World* world = World::Current();
  for (EventSystem* system : s_Enabled) {
    // Without a current world, the first enabled system of whichever world is returned.
    if (world == nullptr || &system->world() == world) return system;
  }
  return nullptr;
}

void EventSystem::Awake() {
  // Input has to exist before the first frame begins so that it latches from then on.
  Input::Of(world());
}

void EventSystem::OnEnable() { s_Enabled.push_back(this); }

void EventSystem::OnDisable() {
  // Ends a held press while its handles are still stored, so the pressed object gets its pointer
  // up and a started drag its end, but no click follows.
  Cancel();
  std::erase(s_Enabled, this);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // Handlers run while m_Selecting is set, so a nested change is refused instead of sending select
  // and deselect events out of order.
  if (m_Selecting) {
    Log::Warning(
        "EventSystem: selection changed from a select or deselect handler; ignored. "
        "Change it after the handler returns (for example from Update).");
    return;
  }
  if (object == m_Selected.Get()) return;
  m_Selecting = true;
  GameObject* previous = m_Selected.Get();
  // Stored before either handler runs, so both already see the new object as the current
  // selection.
  m_Selected = object;
  ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  m_Selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  struct Hit {
    RaycastResult result;
    bool overlay;
    float cameraDepth;
  };
  std::vector<Hit> hits;
  int depth = 0;
  for (Canvas* canvas : RootCanvasesInHierarchyOrder(world())) {
    Camera* camera = canvas->eventCamera();
    const bool overlay = camera == nullptr;
    if (camera != nullptr &&
        (!camera->isActiveAndEnabled() || !camera->pixelRect().Contains(screenPoint))) {
      continue;
    }
    for (Graphic* graphic : canvas->gameObject().GetComponentsInChildren<Graphic>()) {
      // Counts graphics that are missed as well, and runs on across canvases, so each hit has its
      // own depth and a later graphic always has the higher one.
      ++depth;
      if (!graphic->Raycast(screenPoint, camera)) continue;
      Hit hit{{}, overlay, camera ? camera->depth() : 0.0f};
      RaycastResult& r = hit.result;
      r.gameObject = &graphic->gameObject();
      r.graphic = graphic;
      r.camera = camera;
      r.screenPosition = screenPoint;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(
          graphic->rectTransform(), screenPoint, camera, r.worldPosition);
      // The walk also reaches graphics inside nested canvases, whose sorting order may differ from
      // the root's.
      const Canvas* own = graphic->canvas();
      r.sortingOrder = own ? own->sortingOrder() : canvas->sortingOrder();
      r.depth = depth;
      hits.push_back(std::move(hit));
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Each key matters only when the ones before it tie: an overlay hit with order 0 still comes
    // before a camera canvas hit with order 5.
    if (a.overlay != b.overlay) return a.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.result.sortingOrder != b.result.sortingOrder) {
      return a.result.sortingOrder > b.result.sortingOrder;
    }
    return a.result.depth > b.result.depth;
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (Hit& h : hits) out.push_back(std::move(h.result));
  return out;
}

RaycastResult EventSystem::TopmostAt(Vector2 screenPoint) const {
  std::vector<RaycastResult> all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : std::move(all.front());
}

bool EventSystem::IsPointerOverGameObject() const {
  return TopmostAt(Input::Of(world()).mousePosition()).isValid();
}

void EventSystem::Update() {
  // A second event system in the same world stays idle, or every press would arrive twice.
  for (EventSystem* system : s_Enabled) {
    if (&system->world() != &world()) continue;
    if (system != this) return;
    break;
  }
  const Input& input = Input::Of(world());
  const Vector2 position = input.mousePosition();
  // Has to come before the position is overwritten, or the delta would be zero and Drag would
  // never send anything.
  m_Pointer.delta = position - m_Pointer.position;
  m_Pointer.position = position;
  const bool pressed = input.GetMouseButtonDown(0);
  const bool released = input.GetMouseButtonUp(0);
  // Both may have happened since the last frame; the state before them tells the order.
  if (input.GetMouseButtonHeldLastFrame(0)) {
    if (released) Release();
    if (pressed) Press();
  } else {
    if (pressed) Press();
    if (released) Release();
  }
  if (input.GetMouseButton(0) && !pressed) Drag();
}

void EventSystem::Press() {
  PointerEventData& p = m_Pointer;
  p.pressPosition = p.position;
  p.eligibleForClick = true;
  p.dragging = false;
  p.pointerCurrentRaycast = TopmostAt(p.position);
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  GameObject* target = p.pointerCurrentRaycast.gameObject.Get();

  // A press elsewhere than on the selected object's selectable ends its selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != m_Selected.Get()) {
    SetSelectedGameObject(nullptr);
  }

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target, [&p](IPointerDownHandler& h) { h.OnPointerDown(p); });
  // An object that handles clicks but not pointer down still counts as pressed; otherwise EndPress
  // would have nothing to click.
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);

  const double now = Time::unscaledTimeAsDouble();
  // Each press is timed against the previous one, not the first: presses on one object at 0.0,
  // 0.25 and 0.5 seconds count 1, 2, 3, and another at 0.9 starts again at 1. Unscaled time keeps
  // this independent of the game's time scale.
  if (pressed != nullptr && pressed == m_LastPressed.Get() &&
      now - p.clickTime < kMultiClickSeconds) {
    ++p.clickCount;
  } else {
    p.clickCount = 1;
  }
  p.clickTime = now;
  m_LastPressed = pressed;

  p.pointerPress = pressed;
  p.rawPointerPress = target;
  p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
}

void EventSystem::Drag() {
  PointerEventData& p = m_Pointer;
  GameObject* drag = p.pointerDrag.Get();
  if (drag == nullptr || p.delta == Vector2::zero()) return;
  if (!p.dragging) {
    const float threshold = static_cast<float>(m_DragThreshold);
    // Compares squares to avoid a root. With the default threshold of 10, a move of (6, 7) gives
    // 85 and waits, while (6, 8) gives 100 and begins the drag.
    if ((p.position - p.pressPosition).sqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                              [&p](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
  }
  // A drag taken by another object than the pressed one ends the press: no click will follow.
  if (GameObject* pressed = p.pointerPress.Get(); pressed != nullptr && pressed != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                              [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // Clearing pointerPress keeps EndPress from sending a second pointer up. When the pressed
    // object handles the drag itself this block is skipped, and releasing over it still clicks.
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  // Read again because a handler above may have disabled the system, which clears pointerDrag.
  if (p.pointerDrag) {
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(),
                                         [&p](IDragHandler& h) { h.OnDrag(p); });
  }
}

void EventSystem::Release() { EndPress(true); }

void EventSystem::Cancel() { EndPress(false); }

void EventSystem::EndPress(bool released) {
  PointerEventData& p = m_Pointer;
  if (released) p.pointerCurrentRaycast = TopmostAt(p.position);
  if (GameObject* pressed = p.pointerPress.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                              [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
  }
  if (released) {
    // Handlers may have destroyed or deactivated objects: read everything again through handles.
    GameObject* under = p.pointerCurrentRaycast.gameObject.Get();
    // Resolved through the ancestors as in Press, so pressing a button's label and releasing on
    // its background is still a click on the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(under);
    if (GameObject* pressed = p.pointerPress.Get();
        pressed != nullptr && pressed == clickHandler && p.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(
          pressed, [&p](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
  }
  // The dragging flag limits this to drags whose begin was sent; a press that stayed below the
  // threshold gets no end.
  if (GameObject* drag = p.pointerDrag.Get(); drag != nullptr && p.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&p](IEndDragHandler& h) { h.OnEndDrag(p); });
  }
  // With the handles cleared, a later Cancel sends nothing. The click count, its time and
  // m_LastPressed are kept, since the next press needs them to recognise a repeated click.
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
}

}  // namespace Engine
