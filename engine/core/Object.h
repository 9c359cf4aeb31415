// The base of everything a handle can point at: scene objects and their components.
#pragma once

#include "engine/core/HandleTable.h"

namespace Engine {

class Object {
 public:
  Object() : m_Handle(HandleTable::Objects().Allocate(this)) {}
  virtual ~Object() { HandleTable::Objects().Release(m_Handle); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return m_Handle; }

 private:
  Handle m_Handle;
};

}  // namespace Engine
