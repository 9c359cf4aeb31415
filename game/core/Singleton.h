// Singleton<T>: a manager that exists once per running game and is reached through
// T::Instance(). Placed in the scene it registers itself when created; asked for while absent it
// is created on an object named "[Singleton] " + T::kTypeName; a later copy destroys its whole
// object before its OnAwakeEvent runs.
//
// Every manager declares its full design name, e.g.
//   static constexpr const char* kTypeName = "ZR.Game.Managers.GameManager";
// The registration is a weak handle: once the registered manager is destroyed it reads as
// missing, and the next Instance() searches again.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/core/ISingelton.h"
#include "game/core/SingletonBase.h"
#include "game/core/SingletonRegistry.h"

namespace ZandrelSDKSlim {

template <class T>
class Singleton : public SingletonBase<T>, public ISingelton {
 public:
  // The one instance: the registered one, else the first on an active object of the current
  // world, else a new one.
  static T& Instance();
  // True while no live instance is registered; never searches and never creates.
  static bool IsInstanceNull() { return !s_Instance; }

  static std::string SingletonObjectName() { return std::string("[Singleton] ") + TypeName(); }
  static const char* TypeName() {
    static_assert(
        requires { T::kTypeName; },
        "a Singleton<T> declares static constexpr const char* kTypeName with its full "
        "design name, e.g. \"ZR.Game.Managers.GameManager\"");
    return T::kTypeName;
  }

  // Makes this manager survive scene reloads; an object under a parent moves to the root first.
  void setDontDestroyOnLoad();

  bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
  void SetIsSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }
  // True on a duplicate that removed itself.
  bool IsDestroyed() const { return m_IsDestroyed; }

  // Editor-set: the manager survives scene loads.
  bool DontDestroyLoad = false;

  // Nothing in the game raises it; kept so a shutdown path can stop late creations.
  static inline bool applicationIsQuitting = false;

 protected:
  Singleton() = default;

  // Registration, the duplicate rule and persistence; then OnAwakeEvent. Sealed: managers put
  // their creation-time work in OnAwakeEvent, which a duplicate never reaches.
  void Awake() final;
  // Called once, after registration. The base versions of this hook and of Start, OnDisable and
  // OnDestroy are empty.
  virtual void OnAwakeEvent() {}

 private:
  static void Register(T* instance);
  static void ResetStatics() {
    s_Instance.Reset();
    applicationIsQuitting = false;
  }

  static inline Engine::Ref<T> s_Instance;
  static inline bool s_Tracked = false;

  bool m_IsSingletonLogsEnabled = false;
  bool m_IsDestroyed = false;
};

template <class T>
void Singleton<T>::Register(T* instance) {
  s_Instance = instance;
  if (!s_Tracked) {
    s_Tracked = true;
    SingletonRegistry::Track(&Singleton<T>::ResetStatics);
  }
}

template <class T>
T& Singleton<T>::Instance() {
  if (T* registered = s_Instance.Get()) return *registered;
  Engine::World* world = Engine::World::Current();
  GG_ASSERT(world != nullptr, std::string("Singleton ") + TypeName() +
                                  ": Instance() needs a world; create an Engine::World first");
  if (T* found = world->FindObjectOfType<T>()) {
    Register(found);
    return *found;
  }
  GG_ASSERT(!applicationIsQuitting, std::string("Singleton ") + TypeName() +
                                        ": Instance() asked for while the application quits");
  Engine::GameObject& object = world->CreateGameObject(SingletonObjectName());
  T& created = object.AddComponent<T>();
  // Inside a creation batch the new component wakes later; it finds itself registered then.
  Register(&created);
  return created;
}

template <class T>
void Singleton<T>::Awake() {
  SingletonBase<T>::Awake();
  T* self = dynamic_cast<T*>(this);
  if (self == nullptr) {
    Engine::Log::Error(std::string("Singleton ") + TypeName() +
                       ": a base class was added as a component; add the manager class itself");
    return;
  }
  T* registered = s_Instance.Get();
  if (registered == nullptr) {
    Register(self);
  } else if (registered != self) {
    m_IsDestroyed = true;
    this->world().Destroy(&this->gameObject());
    return;
  }
  if (DontDestroyLoad) setDontDestroyOnLoad();
  OnAwakeEvent();
}

template <class T>
void Singleton<T>::setDontDestroyOnLoad() {
  DontDestroyLoad = true;
  // The world moves a child object to the root before marking it persistent.
  this->world().DontDestroyOnLoad(this->gameObject());
}

}  // namespace ZandrelSDKSlim
