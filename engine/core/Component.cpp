// Component accessors and routines; the lifecycle itself is driven by the world.
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

// Forwards enable changes and routine calls to the owning object's world, passing the component's
// own handle as routine owner so that StopAllCoroutines reaches what StartCoroutine began.
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  world().Refresh(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Either condition refuses: with an inactive ancestor or m_Dying set, the caller gets a default
  // handle and the routine never reaches the scheduler.
  if (!m_GameObject->activeInHierarchy() || m_Dying) {
    Log::Warning("StartCoroutine on '" + name() +
                 "' was refused: its object is inactive or being destroyed");
    return {};
  }
  return world().routines().Start(GetHandle(), std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }

void Component::StopAllCoroutines() { world().routines().StopAllOwnedBy(GetHandle()); }

bool Component::IsCoroutineRunning(RoutineHandle handle) const {
  return world().routines().IsRunning(handle);
}

}  // namespace Engine
