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
  friend class RoutineScheduler;
  Handle m_Handle;
  // Set once a routine is started with this object as its owner: stopping the routines of an
  // object that never owned one (most objects that go away) then needs no search.
  bool m_OwnedRoutines = false;
};

}  // namespace Engine
