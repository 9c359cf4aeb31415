// Scene objects: activation, hierarchy changes and component attachment, delegating the
// lifecycle bookkeeping to the world.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneVersion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

// Keeps the scene tree and its components consistent while the world runs the lifecycle. Each
// object is owned by its parent's child list, or by the world's root list when it has no parent,
// so sibling and parent changes move that owning pointer between or within lists. Activity and
// pending destruction are not copied down the tree but found by walking up through the parents.
// Changes to the tree, the active flag or the components bump the scene version.
GameObject::GameObject(World& world, std::string name) : m_World(&world), m_Name(std::move(name)) {
  // Room for the transform and the few components most objects get, so adding them does not
  // grow the list one reallocation at a time.
  m_Components.reserve(4);
  auto transform = std::make_unique<Transform>();
  m_Transform = transform.get();
  transform->m_TakesHooks = false;
  AttachComponent(std::move(transform), 0, TypeTag<Transform>(), 0);
}

GameObject::~GameObject() {
  // Children first, then components, so no component outlives the object it points at.
  m_Children.clear();
  m_Components.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* go = this; go != nullptr; go = go->m_Parent) {
    if (!go->m_ActiveSelf) return false;
  }
  return true;
}

// Destroying an ancestor marks only that ancestor, so the whole chain has to be checked.
bool GameObject::IsDestroying() const {
  for (const GameObject* go = this; go != nullptr; go = go->m_Parent) {
    if (go->m_DestroyQueued) return true;
  }
  return false;
}

void GameObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  SceneVersion::Bump();
  // The flag is already changed, so activeInHierarchy gives the new answer during the refresh.
  m_World->RefreshTree(this);
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (const auto& child : m_Children) {
    if (child->m_Name == name) return child.get();
  }
  return nullptr;
}

size_t GameObject::GetSiblingIndex() const {
  const auto& siblings = m_Parent ? m_Parent->m_Children : m_World->m_Roots;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& siblings = m_Parent ? m_Parent->m_Children : m_World->m_Roots;
  const size_t from = GetSiblingIndex();
  // The list holds at least this object, so size - 1 cannot wrap. The index is the final position:
  // moving B to 2 in A, B, C, D gives A, C, B, D.
  index = std::min(index, siblings.size() - 1);
  SceneVersion::Bump();
  auto moving = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(moving));
}

void GameObject::SetAsLastSibling() {
  const auto& siblings = m_Parent ? m_Parent->m_Children : m_World->m_Roots;
  SetSiblingIndex(siblings.size() - 1);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == m_Parent) return;
  // Starting at the new parent itself also catches an object being made its own parent.
  for (GameObject* p = parent; p != nullptr; p = p->m_Parent) {
    if (p == this) {
      Log::Error("SetParent: an object cannot become a child of itself or of its descendants");
      return;
    }
  }
  // The world pose and activity must be read before the move, since both depend on the old parent.
  const Vector3 position = m_Transform->position();
  const Quaternion rotation = m_Transform->rotation();
  const Vector3 scale = m_Transform->lossyScale();
  const bool wasActive = activeInHierarchy();

  std::unique_ptr<GameObject>* slot = m_World->FindOwnerSlot(this);
  std::unique_ptr<GameObject> self = std::move(*slot);
  auto& oldSiblings = m_Parent ? m_Parent->m_Children : m_World->m_Roots;
  // Moving the owner out left a null in the old list, and that null marks the entry to erase.
  oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), nullptr));
  if (parent) {
    parent->m_Children.push_back(std::move(self));
  } else {
    m_World->m_Roots.push_back(std::move(self));
  }
  m_Parent = parent;
  SceneVersion::Bump();
  // Persistence belongs to roots, and an object that becomes one this way starts without it.
  if (parent == nullptr) m_Persistent = false;
  m_Transform->MarkWorldDirty();

  if (worldPositionStays) {
    m_Transform->SetPosition(position);
    m_Transform->SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->m_Transform->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local scale 3. A parent axis of 0 cannot be
    // undone, so the world value is used as it is.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    m_Transform->SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                divide(scale.z, parentScale.z)});
  }
  // Moving between parents of equal activity needs no refresh.
  if (wasActive != activeInHierarchy()) m_World->RefreshTree(this);
}

// Takes ownership of the component and fills in its tag, hooks, owner and order before the world
// hears of it, since world code may use them at once.
void GameObject::AttachComponent(std::unique_ptr<Component> component, int executionOrder,
                                 const void* typeTag, unsigned char hooks) {
  Component* c = component.get();
  c->m_TypeTag = typeTag;
  c->m_Hooks = hooks;
  // Tells callers that kept a lookup result to search again.
  ++m_ComponentsVersion;
  SceneVersion::Bump();
  c->m_GameObject = this;
  c->m_ExecutionOrder = executionOrder;
  m_Components.push_back(std::move(component));
  m_World->OnComponentAdded(c);
}

}  // namespace Engine
