// The world's lifecycle bookkeeping and frame loop (the order is documented in World.h).
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/SceneVersion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

World* s_Current = nullptr;

Component* AsComponent(Handle handle) {
  return static_cast<Component*>(HandleTable::Objects().Lookup(handle));
}

}  // namespace

World::World() : m_Previous(s_Current) {
  s_Current = this;
  MainThread::MarkCurrent();
  Time::ResetForTests();
}

World::~World() {
  DestroyAll();
  forEachSystem([](WorldSystem& system) { system.OnSceneUnloaded(); });
  m_Systems.clear();
  if (s_Current == this) s_Current = m_Previous;
}

World* World::Current() { return s_Current; }

MainThreadDispatcher& World::dispatcher() { return System<MainThreadDispatcher>(); }

void World::addSystem(std::type_index type, int order, std::unique_ptr<WorldSystem> system) {
  // After every system of a lower or equal place: two systems never share a place (SystemOrder).
  auto at = std::find_if(m_Systems.begin(), m_Systems.end(),
                         [order](const SystemEntry& entry) { return entry.order > order; });
  m_Systems.insert(at, SystemEntry{type, order, std::move(system)});
}

// --- objects -------------------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->m_Parent = parent;
  if (parent) {
    parent->m_Children.push_back(std::move(object));
  } else {
    m_Roots.push_back(std::move(object));
  }
  // The transform was attached before the object had its place; nothing to wake for it.
  return *raw;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent) {
  CreationBatch batch(*this);
  GameObject& root = CreateGameObject(prefab.name, parent);
  if (prefab.build) prefab.build(root);
  return root;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent, Vector3 position,
                               Quaternion rotation) {
  CreationBatch batch(*this);
  GameObject& root = CreateGameObject(prefab.name, parent);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  if (prefab.build) prefab.build(root);
  return root;
}

std::unique_ptr<GameObject>* World::FindOwnerSlot(GameObject* object) {
  auto& siblings = object->m_Parent ? object->m_Parent->m_Children : m_Roots;
  for (auto& slot : siblings) {
    if (slot.get() == object) return &slot;
  }
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.parent() != nullptr) object.SetParent(nullptr, true);
  object.m_Persistent = true;
}

// --- lifecycle -----------------------------------------------------------------------------

void World::OnComponentAdded(Component* component) {
  component->m_Serial = ++m_NextSerial;
  if (!component->m_TakesHooks) return;
  Refresh(component);
}

void World::EndBatch() {
  if (--m_BatchDepth > 0) return;
  std::vector<Handle> pending;
  pending.swap(m_BatchPending);
  std::vector<Component*> components;
  for (Handle h : pending) {
    if (Component* c = AsComponent(h)) components.push_back(c);
  }
  std::stable_sort(components.begin(), components.end(),
                   [](const Component* a, const Component* b) {
                     if (a->m_ExecutionOrder != b->m_ExecutionOrder)
                       return a->m_ExecutionOrder < b->m_ExecutionOrder;
                     return a->m_Serial < b->m_Serial;
                   });
  std::vector<Handle> ordered;
  ordered.reserve(components.size());
  for (Component* c : components) ordered.push_back(c->GetHandle());
  for (Handle h : ordered) {
    if (Component* c = AsComponent(h)) Refresh(c);
  }
}

// Brings one component's hooks in line with its state: Awake once the object is active, then
// OnEnable or OnDisable as "enabled and active in the hierarchy" changed.
void World::Refresh(Component* c) {
  if (!c->m_TakesHooks || c->m_Dying) return;
  if (m_BatchDepth > 0) {
    m_BatchPending.push_back(c->GetHandle());
    return;
  }
  const Handle handle = c->GetHandle();
  const bool active = c->m_GameObject->activeInHierarchy() && !c->m_GameObject->IsDestroying();
  ++m_ChangeDepth;
  if (active && !c->m_Awoken) {
    c->m_Awoken = true;
    c->Awake();
  }
  // A hook may have destroyed or deactivated the component; recheck from scratch.
  if (AsComponent(handle) == c && !c->m_Dying) {
    const bool wantLive = c->m_Enabled && c->m_Awoken && c->m_GameObject->activeInHierarchy() &&
                          !c->m_GameObject->IsDestroying();
    if (wantLive && !c->m_Live) {
      c->m_Live = true;
      AddToUpdates(c);
      if (!c->m_Started && !c->m_StartQueued) {
        c->m_StartQueued = true;
        m_StartQueue.push_back(handle);
      }
      c->OnEnable();
    } else if (!wantLive && c->m_Live) {
      c->m_Live = false;
      RemoveFromUpdates(c);
      c->OnDisable();
    }
  }
  --m_ChangeDepth;
}

void World::RefreshTree(GameObject* object) {
  const bool active = object->activeInHierarchy();
  if (!active) {
    // Deactivation stops the routines of every component below.
    for (const auto& c : object->m_Components) m_Routines.StopAllOwnedBy(c->GetHandle());
  }
  std::vector<Handle> components;
  components.reserve(object->m_Components.size());
  for (const auto& c : object->m_Components) components.push_back(c->GetHandle());
  for (Handle h : components) {
    if (Component* c = AsComponent(h)) Refresh(c);
  }
  std::vector<Handle> children;
  children.reserve(object->m_Children.size());
  for (const auto& child : object->m_Children) children.push_back(child->GetHandle());
  for (Handle h : children) {
    if (auto* child = static_cast<GameObject*>(HandleTable::Objects().Lookup(h))) {
      if (child->m_ActiveSelf) RefreshTree(child);
    }
  }
}

// The update list. Its invariants, which every function below keeps:
// - m_Updatables holds, in (execution order, creation serial) order, every started, enabled
//   component that overrides FixedUpdate, Update or LateUpdate, plus nulls ("tombstones") where
//   one was removed since the last compaction; m_Tombstones counts the nulls.
// - m_FixedPass, m_UpdatePass and m_LatePass are ascending indices into m_Updatables of the
//   entries that override that hook; a pass never sees the list grow (components enabled during
//   a frame wait in m_PendingUpdates until the next MergePendingUpdates, at the frame's start).
// - a component's m_UpdateSlot is its index in m_Updatables, or -1 when it is not in the list;
//   m_PendingUpdate says it waits in m_PendingUpdates.
// Gains of a fraction of a percent are not worth more state here: the list is rebuilt only from
// the first entry a newcomer sorts before, and compacted once a quarter of it is holes.
void World::AddToUpdates(Component* c) {
  // A component that overrides none of the per-frame hooks would only sit in the list (most
  // colliders, bodies, joints and renderers): leaving it out spares rebuilding the list for them.
  if (c->m_Hooks == 0) return;
  if (c->m_UpdateSlot >= 0 || c->m_PendingUpdate) return;
  c->m_PendingUpdate = true;
  m_PendingUpdates.push_back(c->GetHandle());
}

void World::RemoveFromUpdates(Component* c) {
  c->m_PendingUpdate = false;
  if (c->m_UpdateSlot >= 0) {
    m_Updatables[static_cast<size_t>(c->m_UpdateSlot)] = nullptr;
    c->m_UpdateSlot = -1;
    ++m_Tombstones;
  }
}

void World::MergePendingUpdates() {
  // Removed entries stay as holes the passes skip until they are a quarter of the list: closing
  // them renumbers every pass.
  const bool compact = m_Tombstones * 4 > m_Updatables.size();
  if (m_PendingUpdates.empty() && !compact) return;
  std::vector<Component*> added;
  for (Handle h : m_PendingUpdates) {
    Component* c = AsComponent(h);
    if (c && c->m_PendingUpdate && c->m_Live && c->m_Started) {
      c->m_PendingUpdate = false;
      added.push_back(c);
    }
  }
  // Components still waiting for their Start stay pending.
  std::vector<Handle> stillPending;
  for (Handle h : m_PendingUpdates) {
    Component* c = AsComponent(h);
    if (c && c->m_PendingUpdate) stillPending.push_back(h);
  }
  m_PendingUpdates.swap(stillPending);

  auto less = [](const Component* a, const Component* b) {
    if (a->m_ExecutionOrder != b->m_ExecutionOrder)
      return a->m_ExecutionOrder < b->m_ExecutionOrder;
    return a->m_Serial < b->m_Serial;
  };
  std::sort(added.begin(), added.end(), less);
  // Everything from the first entry that sorts after the first new component is laid out again;
  // what comes before it (holes included) keeps its place and its indices in the passes. New
  // components usually come after every one in the list (same execution order, newer serials):
  // then that tail is empty and they are simply appended.
  size_t from = 0;
  if (!compact) {
    if (added.empty()) return;
    // A binary search over the live entries: every live entry before `from` sorts before the
    // first new component, every one from there on after it.
    const Component* first = added.front();
    size_t hi = m_Updatables.size();
    while (from < hi) {
      const size_t mid = from + (hi - from) / 2;
      size_t live = mid;
      while (live < hi && m_Updatables[live] == nullptr) ++live;
      if (live == hi || less(first, m_Updatables[live])) {
        hi = mid;
      } else {
        from = live + 1;
      }
    }
  }
  std::vector<Component*> tail;
  tail.reserve(m_Updatables.size() - from);
  for (size_t i = from; i < m_Updatables.size(); ++i) {
    if (m_Updatables[i] != nullptr) {
      tail.push_back(m_Updatables[i]);
    } else {
      --m_Tombstones;
    }
  }
  m_Updatables.resize(from);
  for (std::vector<uint32_t>* pass : {&m_FixedPass, &m_UpdatePass, &m_LatePass}) {
    pass->erase(std::lower_bound(pass->begin(), pass->end(), static_cast<uint32_t>(from)),
                pass->end());
  }
  std::vector<Component*> merged;
  merged.reserve(tail.size() + added.size());
  std::merge(tail.begin(), tail.end(), added.begin(), added.end(), std::back_inserter(merged),
             less);
  for (Component* c : merged) Append(c);
}

void World::Append(Component* c) {
  const auto index = static_cast<uint32_t>(m_Updatables.size());
  m_Updatables.push_back(c);
  c->m_UpdateSlot = static_cast<int32_t>(index);
  if (c->m_Hooks & GameObject::kFixedUpdateHook) m_FixedPass.push_back(index);
  if (c->m_Hooks & GameObject::kUpdateHook) m_UpdatePass.push_back(index);
  if (c->m_Hooks & GameObject::kLateUpdateHook) m_LatePass.push_back(index);
}

void World::RunStarts() {
  // Start of a component enabled during this pass (an object instantiated in a Start) runs in the
  // same pass.
  while (!m_StartQueue.empty()) {
    std::vector<Handle> queue;
    queue.swap(m_StartQueue);
    std::stable_sort(queue.begin(), queue.end(), [](Handle a, Handle b) {
      const Component* ca = AsComponent(a);
      const Component* cb = AsComponent(b);
      if (!ca || !cb) return ca != nullptr && cb == nullptr;
      if (ca->m_ExecutionOrder != cb->m_ExecutionOrder)
        return ca->m_ExecutionOrder < cb->m_ExecutionOrder;
      return ca->m_Serial < cb->m_Serial;
    });
    for (Handle h : queue) {
      Component* c = AsComponent(h);
      if (!c) continue;
      c->m_StartQueued = false;
      if (!c->m_Live || c->m_Started) continue;  // disabled before its Start: waits for OnEnable
      c->m_Started = true;
      c->Start();
    }
  }
}

template <class Hook>
void World::RunPass(const std::vector<uint32_t>& pass, Hook hook) {
  // The list does not grow during a pass (new components wait in the pending list) and removed
  // entries become null, so indices stay valid.
  for (const uint32_t i : pass) {
    if (Component* c = m_Updatables[i]) hook(c);
  }
}

// --- destruction ---------------------------------------------------------------------------

void World::Destroy(Object* object) {
  if (object == nullptr) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->m_DestroyQueued = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (!c->m_TakesHooks) {
      Log::Error("a transform cannot be destroyed; destroy its object instead");
      return;
    }
  }
  m_DestroyQueue.push_back(object->GetHandle());
}

void World::DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  if (m_ChangeDepth > 0) {
    Log::Warning(
        "DestroyImmediate during a hierarchy change was deferred to the end of the frame; "
        "use Destroy there");
    Destroy(object);
    return;
  }
  DestroyNow(object);
}

void World::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  }
}

void World::DestroyComponentNow(Component* c) {
  if (!c->m_TakesHooks || c->m_Dying) return;
  const Handle handle = c->GetHandle();
  m_Routines.StopAllOwnedBy(handle);
  ++m_ChangeDepth;
  if (c->m_Live) {
    c->m_Live = false;
    RemoveFromUpdates(c);
    c->OnDisable();
  }
  if (AsComponent(handle) != c) {
    --m_ChangeDepth;
    return;
  }
  c->m_Dying = true;
  if (c->m_Awoken) c->OnDestroy();
  --m_ChangeDepth;
  m_Routines.StopAllOwnedBy(handle);  // a routine started from OnDisable or OnDestroy
  RemoveFromUpdates(c);
  auto& list = c->m_GameObject->m_Components;
  ++c->m_GameObject->m_ComponentsVersion;
  SceneVersion::Bump();
  list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
}

void World::DestroyObjectNow(GameObject* go) {
  const Handle handle = go->GetHandle();
  go->m_DestroyQueued = true;
  // Every component below goes inactive first (OnDisable), then each woken one gets OnDestroy.
  std::vector<Handle> all;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->m_Components) {
      if (c->m_TakesHooks) all.push_back(c->GetHandle());
    }
    for (auto it = o->m_Children.rbegin(); it != o->m_Children.rend(); ++it)
      stack.push_back(it->get());
  }
  ++m_ChangeDepth;
  for (Handle h : all) {
    Component* c = AsComponent(h);
    if (!c) continue;
    m_Routines.StopAllOwnedBy(h);
    if (c->m_Live) {
      c->m_Live = false;
      RemoveFromUpdates(c);
      c->OnDisable();
    }
  }
  for (Handle h : all) {
    Component* c = AsComponent(h);
    if (!c || c->m_Dying) continue;
    c->m_Dying = true;
    if (c->m_Awoken) c->OnDestroy();
  }
  --m_ChangeDepth;
  for (Handle h : all) {
    if (Component* c = AsComponent(h)) {
      m_Routines.StopAllOwnedBy(h);
      RemoveFromUpdates(c);
    }
  }
  auto* object = static_cast<GameObject*>(HandleTable::Objects().Lookup(handle));
  if (object == nullptr) return;
  std::unique_ptr<GameObject>* slot = FindOwnerSlot(object);
  if (slot == nullptr) return;
  auto& siblings = object->m_Parent ? object->m_Parent->m_Children : m_Roots;
  SceneVersion::Bump();
  std::unique_ptr<GameObject> dying = std::move(*slot);
  siblings.erase(std::find(siblings.begin(), siblings.end(), nullptr));
  dying.reset();
}

void World::FlushDestroyQueue() {
  while (!m_DestroyQueue.empty()) {
    std::vector<Handle> queue;
    queue.swap(m_DestroyQueue);
    for (Handle h : queue) {
      if (Object* o = HandleTable::Objects().Lookup(h)) DestroyNow(o);
    }
  }
}

void World::DestroyAll() {
  // Reverse creation order of the roots: what was created last (and may use the earlier ones)
  // goes first.
  while (!m_Roots.empty()) DestroyObjectNow(m_Roots.back().get());
  m_DestroyQueue.clear();
  m_Routines.StopAll();
}

// --- scenes --------------------------------------------------------------------------------

void World::SetSceneBuilder(std::string sceneName, std::function<void(World&)> builder) {
  m_SceneName = std::move(sceneName);
  m_SceneBuilder = std::move(builder);
}

void World::LoadScene() {
  if (!m_SceneBuilder) return;
  CreationBatch batch(*this);
  m_SceneBuilder(*this);
}

void World::DoReload() {
  m_ReloadRequested = false;
  std::vector<Handle> doomed;
  for (const auto& root : m_Roots) {
    if (!root->m_Persistent) doomed.push_back(root->GetHandle());
  }
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    if (auto* go = static_cast<GameObject*>(HandleTable::Objects().Lookup(*it)))
      DestroyObjectNow(go);
  }
  FlushDestroyQueue();
  forEachSystem([](WorldSystem& system) { system.OnSceneUnloaded(); });
  LoadScene();
}

// --- frame ---------------------------------------------------------------------------------

void World::Step(float realDeltaSeconds) {
  if (realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
  const float unscaled = std::min(realDeltaSeconds, Time::s_MaximumDeltaTime);
  Time::s_FrameCount += 1;
  Time::s_UnscaledDeltaTime = unscaled;
  Time::s_DeltaTime = unscaled * Time::s_TimeScale;
  Time::s_UnscaledTime += unscaled;
  Time::s_Realtime += realDeltaSeconds;
  Time::s_Time += Time::s_DeltaTime;

  RunStarts();
  MergePendingUpdates();
  forEachSystem([](WorldSystem& system) { system.OnFrameBegin(); });

  // Fixed steps follow scaled time, so a time scale of 0 runs none.
  m_FixedAccumulator += Time::s_DeltaTime;
  const float frameDelta = Time::s_DeltaTime;
  const double fixed = Time::s_FixedDeltaTime;
  int steps = 0;
  constexpr int kMaxFixedSteps = 8;  // a long hitch does not snowball into ever longer frames
  while (m_FixedAccumulator + 1e-9 >= fixed && steps < kMaxFixedSteps) {
    m_FixedAccumulator -= fixed;
    ++steps;
    Time::s_InFixedStep = true;
    Time::s_DeltaTime = Time::s_FixedDeltaTime;
    RunPass(m_FixedPass, [](Component* c) { c->FixedUpdate(); });
    forEachSystem([](WorldSystem& system) { system.OnFixedStep(); });
    Time::s_InFixedStep = false;
  }
  if (steps == kMaxFixedSteps) m_FixedAccumulator = 0.0;
  Time::s_DeltaTime = frameDelta;

  RunPass(m_UpdatePass, [](Component* c) { c->Update(); });
  m_Routines.ResumeReady();
  forEachSystem([](WorldSystem& system) { system.OnAfterRoutines(); });
  RunPass(m_LatePass, [](Component* c) { c->LateUpdate(); });
  forEachSystem([](WorldSystem& system) { system.OnAfterLateUpdate(); });

  FlushDestroyQueue();
  if (m_ReloadRequested) DoReload();
}

void World::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step(HeadlessFrameSeconds());
}

bool World::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step(HeadlessFrameSeconds());
  }
  return done();
}

}  // namespace Engine
