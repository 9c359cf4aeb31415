// Ref<T>: a weak, generation-checked handle to an object or component. It reads as null once its
// target is destroyed, so "skip when missing" is simply `if (!ref) return;`.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/HandleTable.h"
#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
  Ref(T* target) : m_Handle(target ? AsObject(target)->GetHandle() : Handle{}) {}  // NOLINT
  Ref(T& target) : m_Handle(AsObject(&target)->GetHandle()) {}                     // NOLINT

  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : m_Handle(other.GetHandle()) {}  // NOLINT: upcast like a pointer

  T* Get() const {
    Object* object = HandleTable::Objects().Lookup(m_Handle);
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  Handle GetHandle() const { return m_Handle; }
  void Reset() { m_Handle = Handle{}; }

  bool operator==(const Ref& other) const { return m_Handle == other.m_Handle; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  static const Object* AsObject(const T* target) { return target; }
  Handle m_Handle;
};

}  // namespace Engine
