// The base of every behaviour attached to a scene object. Override the hooks you need; the world
// calls them in the documented frame order (engine/core/World.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *m_GameObject; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // True while the component is enabled on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return m_Live; }
  int executionOrder() const { return m_ExecutionOrder; }

  template <class T>
  T* GetComponent() const;

  // Routines stop when the object is deactivated or destroyed (not when the component is
  // disabled). Starting one on an inactive object is refused with a warning.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  bool IsCoroutineRunning(RoutineHandle handle) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;

  GameObject* m_GameObject = nullptr;
  uint64_t m_Serial = 0;  // creation order, the tie-break of the execution order
  int m_ExecutionOrder = 0;
  int32_t m_UpdateSlot = -1;  // index in the world's update list, -1 when not in it
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Live = false;  // OnEnable called and not yet balanced by OnDisable
  bool m_Started = false;
  bool m_StartQueued = false;
  bool m_PendingUpdate = false;
  bool m_Dying = false;
  bool m_TakesHooks = true;         // false for the transform, which has no behaviour
  const void* m_TypeTag = nullptr;  // the class it was added as (GameObject::TypeTag)
  // Which of FixedUpdate, Update and LateUpdate its class overrides (GameObject::HooksOf); the
  // world's passes skip the others, which do nothing.
  unsigned char m_Hooks = 0;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

template <class T>
T* Engine::GameObject::As(Component* component) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    // Nothing derives from a final class, so "is a T" is "was added as a T".
    return component->m_TypeTag == TypeTag<T>() ? static_cast<T*>(component) : nullptr;
  } else {
    using Memo = CastMemo<T>;
    const void* tag = component->m_TypeTag;
    const typename Memo::Answer known = Memo::Find(tag);
    if (known == Memo::Answer::IsNot) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      // A downcast along single, non-virtual inheritance: the pointer dynamic_cast gives.
      if (known == Memo::Answer::IsA) return static_cast<T*>(component);
    }
    T* result = dynamic_cast<T*>(component);
    // A component on its way out may be partly destroyed already, so its answer is not kept.
    if (known == Memo::Answer::Unknown && !component->m_Dying)
      Memo::Remember(tag, result != nullptr);
    return result;
  }
}

template <class T>
unsigned char Engine::GameObject::HooksOf() {
  // &T::Update names the class that declared the Update that T uses. It is Component's own
  // (empty) one only if no class on the way overrides it; an override this code may not name
  // (protected or private) fails the requires and counts as an override, so a hook that does
  // something is never skipped.
  auto overrides = []<class P>(P) { return !std::is_same_v<P, void (Component::*)()>; };
  unsigned char hooks = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if (overrides(&T::FixedUpdate)) hooks |= kFixedUpdateHook;
  } else {
    hooks |= kFixedUpdateHook;
  }
  if constexpr (requires { &T::Update; }) {
    if (overrides(&T::Update)) hooks |= kUpdateHook;
  } else {
    hooks |= kUpdateHook;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if (overrides(&T::LateUpdate)) hooks |= kLateUpdateHook;
  } else {
    hooks |= kLateUpdateHook;
  }
  return hooks;
}

// Inline: read many times a frame (the transform above all), each a single load through the object.
inline Engine::Transform& Engine::Component::transform() const { return m_GameObject->transform(); }
inline Engine::World& Engine::Component::world() const { return m_GameObject->world(); }
inline const std::string& Engine::Component::name() const { return m_GameObject->name(); }

template <class T>
T* Engine::Component::GetComponent() const {
  return m_GameObject->GetComponent<T>();
}
