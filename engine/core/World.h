// The world: the scene's objects, their lifecycle and the frame loop.
//
// One frame (Step), in this order:
//   1. pending Start calls (components enabled since the last frame; Start of objects created in
//      a Start runs in the same pass), then components enabled since the last frame join the
//      update list, and systems' frame-begin work (the main-thread dispatcher);
//   2. fixed steps, as many as the accumulated scaled time asks: FixedUpdate, then systems;
//   3. Update of every enabled component, by execution order, ties in creation order;
//   4. routines resumed;
//   5. systems after routines (tweens);
//   6. LateUpdate, then systems after LateUpdate (late tweens, followers, cameras);
//   7. end of frame: deferred destruction, then a requested scene reload.
//
// Lifecycle: Awake once when the object is first active in the hierarchy; OnEnable/OnDisable on
// every change of "enabled and active in the hierarchy"; Start before the first Update; OnDestroy
// when a woken component goes. Destroy takes effect at the end of the frame, so a loop over
// children that destroys them is stable; DestroyImmediate acts at once unless the world is in the
// middle of a hierarchy change, where it is deferred like Destroy.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Component;
class MainThreadDispatcher;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this process (the last one created and still alive).
  static World* Current();

  // --- objects ---------------------------------------------------------------------------
  GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent, Vector3 position,
                          Quaternion rotation);
  void Destroy(Object* object);
  void DestroyImmediate(Object* object);
  // Marks a root object (a child is moved to the root first) as surviving scene reloads.
  void DontDestroyOnLoad(GameObject& object);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_Roots; }

  // The first component of type T on an active object (hierarchy order), or null.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // Every loaded component of type T, inactive ones included when asked.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Defers Awake/OnEnable of everything created until the batch ends, then runs them sorted by
  // execution order: how a scene is loaded, so managers wake in their documented order.
  class CreationBatch {
   public:
    explicit CreationBatch(World& world) : m_World(world) { ++m_World.m_BatchDepth; }
    ~CreationBatch() { m_World.EndBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

   private:
    World& m_World;
  };

  // --- scenes ----------------------------------------------------------------------------
  void SetSceneBuilder(std::string sceneName, std::function<void(World&)> builder);
  const std::string& sceneName() const { return m_SceneName; }
  // Builds the scene now (in one creation batch).
  void LoadScene();
  // At the end of this frame: everything not surviving loads is destroyed, then the scene rebuilt.
  void ReloadScene() { m_ReloadRequested = true; }

  // --- frame -----------------------------------------------------------------------------
  // One frame of `realDeltaSeconds` (clamped to Time::maximumDeltaTime for the game's clocks).
  void Step(float realDeltaSeconds);
  // Headless: `frames` frames of 1 / target frame rate each, as fast as the machine allows.
  void RunFrames(int frames);
  // Headless: frames until `done` returns true or `maxFrames` ran; returns whether done held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  int targetFrameRate() const { return m_TargetFrameRate; }
  void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps > 0 ? fps : 60; }
  float HeadlessFrameSeconds() const { return 1.0f / static_cast<float>(m_TargetFrameRate); }

  RoutineScheduler& routines() { return m_Routines; }
  MainThreadDispatcher& dispatcher();

  // A world system of type S, created on first use. Systems run in the order of SystemOrder at
  // every point of the frame, never in the order of their first use.
  template <class S>
  S& System();

  // Counts for tests and benchmarks: the live components that override a per-frame hook.
  size_t UpdateListSize() const { return m_Updatables.size() - m_Tombstones; }

 private:
  friend class GameObject;
  friend class Component;

  void Attach(GameObject* object, GameObject* parent);
  void OnComponentAdded(Component* component);
  void Refresh(Component* component);
  void RefreshTree(GameObject* object);
  void EndBatch();

  void AddToUpdates(Component* component);
  void RemoveFromUpdates(Component* component);
  void MergePendingUpdates();
  // Puts a component at the end of the update list and of the passes of the hooks it overrides.
  void Append(Component* component);
  void RunStarts();
  template <class Hook>
  void RunPass(const std::vector<uint32_t>& pass, Hook hook);

  void DestroyNow(Object* object);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void FlushDestroyQueue();
  void DoReload();
  void DestroyAll();

  std::unique_ptr<GameObject>* FindOwnerSlot(GameObject* object);

  template <class T>
  static void Collect(const GameObject& object, std::vector<T*>& out, bool includeInactive,
                      bool firstOnly);

  std::vector<std::unique_ptr<GameObject>> m_Roots;
  uint64_t m_NextSerial = 0;

  int m_BatchDepth = 0;
  std::vector<Handle> m_BatchPending;
  int m_ChangeDepth = 0;  // > 0 while hooks run inside a hierarchy change

  std::vector<Component*> m_Updatables;  // sorted by (execution order, serial); null = removed
  // Indices into m_Updatables of the components whose class overrides FixedUpdate, Update,
  // LateUpdate: most components override none or one, and calling empty hooks was a good part
  // of a frame.
  std::vector<uint32_t> m_FixedPass, m_UpdatePass, m_LatePass;
  size_t m_Tombstones = 0;
  std::vector<Handle> m_PendingUpdates;
  std::vector<Handle> m_StartQueue;

  std::vector<Handle> m_DestroyQueue;

  std::string m_SceneName = "Main";
  std::function<void(World&)> m_SceneBuilder;
  bool m_ReloadRequested = false;

  int m_TargetFrameRate = 60;
  double m_FixedAccumulator = 0.0;

  RoutineScheduler m_Routines;
  // Kept sorted by SystemOrder, whatever the order of first use.
  struct SystemEntry {
    std::type_index type;
    int order;
    std::unique_ptr<WorldSystem> system;
  };
  void addSystem(std::type_index type, int order, std::unique_ptr<WorldSystem> system);
  // Calls f on every system in order, over a snapshot: a system first used inside a hook (a tween
  // callback that enables the first animator) joins at the next hook, and nothing is invalidated.
  template <class F>
  void forEachSystem(F f);
  std::vector<SystemEntry> m_Systems;
  World* m_Previous = nullptr;
};

template <class S>
S& World::System() {
  static_assert(std::is_same_v<std::remove_cv_t<decltype(S::kOrder)>, SystemOrder>,
                "a world system declares its place: static constexpr SystemOrder kOrder");
  const std::type_index type(typeid(S));
  for (auto& entry : m_Systems) {
    if (entry.type == type) return static_cast<S&>(*entry.system);
  }
  auto created = std::make_unique<S>();
  S& ref = *created;
  addSystem(type, static_cast<int>(S::kOrder), std::move(created));
  return ref;
}

template <class F>
void World::forEachSystem(F f) {
  constexpr size_t kInline = 16;
  std::array<WorldSystem*, kInline> inline_snapshot{};
  std::vector<WorldSystem*> spilled;
  const size_t count = m_Systems.size();
  WorldSystem** snapshot = inline_snapshot.data();
  if (count > kInline) {
    spilled.resize(count);
    snapshot = spilled.data();
  }
  for (size_t i = 0; i < count; ++i) snapshot[i] = m_Systems[i].system.get();
  for (size_t i = 0; i < count; ++i) f(*snapshot[i]);
}

template <class T>
void World::Collect(const GameObject& object, std::vector<T*>& out, bool includeInactive,
                    bool firstOnly) {
  if (object.IsDestroying()) return;
  if (!includeInactive && !object.activeSelf()) return;
  for (const auto& c : object.components()) {
    if (auto* t = GameObject::As<T>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (size_t i = 0; i < object.childCount(); ++i) {
    Collect(*object.GetChild(i), out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : m_Roots) {
    Collect(*root, out, includeInactive, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : m_Roots) Collect(*root, out, includeInactive, false);
  return out;
}

}  // namespace Engine
