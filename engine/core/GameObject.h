// A scene object: a name, an active flag, a transform, a place in the hierarchy and components.
// It owns its children and components; the world owns the roots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() const { return *m_Transform; }
  World& world() const { return *m_World; }
  GameObject* parent() const { return m_Parent; }
  size_t childCount() const { return m_Children.size(); }
  GameObject* GetChild(size_t index) const {
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
  }
  // The first direct child with that name, or null.
  GameObject* FindChild(const std::string& name) const;
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Reparents; with worldPositionStays the world pose is kept. Null moves the object to the root.
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  // True once Destroy was called on this object or an ancestor (it goes at the end of the frame).
  bool IsDestroying() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
  // Changes whenever a component is added to or removed from this object, so that a lookup done
  // every frame can be kept until then.
  uint64_t componentsVersion() const { return m_ComponentsVersion; }

  // The component as a T, or null: what dynamic_cast answers, but for a final T (the transforms,
  // the canvas, the animator, ...) a comparison of the class it was added as, because those are
  // looked up every frame and dynamic_cast compares type names. For any other T the answer is
  // remembered per class a component was added as (see CastMemo).
  template <class T>
  static T* As(Component* component);

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);

  // One address per component class, recorded when the component is added.
  template <class T>
  static const void* TypeTag() {
    static constexpr char tag = 0;
    return &tag;
  }

  // What dynamic_cast<T*> answered for components added as each class: the class a component
  // was added as is its dynamic type, so the answer is the same for all of them. Kept for the few
  // classes a T is looked up among (a base such as Graphic or Collider meets a handful); past
  // that, dynamic_cast as before. Main thread only, like the objects.
  template <class T>
  struct CastMemo {
    enum class Answer : unsigned char { Unknown, IsA, IsNot };
    static constexpr int kSize = 16;
    static inline const void* s_Tags[kSize] = {};
    static inline bool s_IsA[kSize] = {};
    static inline int s_Count = 0;

    static Answer Find(const void* tag) {
      for (int i = 0; i < s_Count; ++i) {
        if (s_Tags[i] == tag) return s_IsA[i] ? Answer::IsA : Answer::IsNot;
      }
      return Answer::Unknown;
    }
    static void Remember(const void* tag, bool isA) {
      if (tag == nullptr || s_Count == kSize) return;
      s_Tags[s_Count] = tag;
      s_IsA[s_Count] = isA;
      ++s_Count;
    }
  };

  // The per-frame hooks a component class overrides (bits below), found at compile time.
  static constexpr unsigned char kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
  template <class T>
  static unsigned char HooksOf();

  void AttachComponent(std::unique_ptr<Component> component, int executionOrder,
                       const void* typeTag, unsigned char hooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* m_World;
  std::string m_Name;
  bool m_ActiveSelf = true;
  bool m_DestroyQueued = false;
  bool m_Persistent = false;  // survives scene reloads (roots only)
  GameObject* m_Parent = nullptr;
  Transform* m_Transform = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  uint64_t m_ComponentsVersion = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component), ExecutionOrderOf<T>(), TypeTag<T>(), HooksOf<T>());
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : m_Components) {
    if (auto* t = As<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : m_Components) {
    if (auto* t = As<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : m_Components) {
    if (auto* t = As<T>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : m_Children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go != nullptr; go = go->m_Parent) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace Engine
