// Finding and calling event handlers on scene objects. Handlers are called over a snapshot of
// handles, so a handler that destroys its own object or another handler's is safe.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class ExecuteEvents {
 public:
  // True when an enabled component of the object implements H.
  template <class H>
  static bool CanHandle(const GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
    }
    return false;
  }

  // The object itself or its nearest ancestor that can handle H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* go = object; go != nullptr; go = go->parent()) {
      if (CanHandle<H>(go)) return go;
    }
    return nullptr;
  }

  // Calls fn(handler) on every enabled component of the object implementing H; returns whether
  // there was one.
  template <class H, class Fn>
  static bool Execute(GameObject* object, Fn&& fn) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr)
        targets.emplace_back(c.get());
    }
    for (const Ref<Component>& target : targets) {
      Component* c = target.Get();
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      fn(*dynamic_cast<H*>(c));
    }
    return !targets.empty();
  }

  // Executes on the nearest object at or above `object` that handles H; returns that object.
  template <class H, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler != nullptr) Execute<H>(handler, fn);
    return handler;
  }
};

}  // namespace Engine
