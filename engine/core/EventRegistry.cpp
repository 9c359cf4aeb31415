// Registration of live events, for resetting them between tests.
#include "engine/core/EventRegistry.h"

#include <vector>

namespace Engine {

// Keeps the set of live events behind one mutex, both built on first use, so static events in
// other files can register during their own construction.
std::mutex& EventRegistry::Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::unordered_set<EventBase*>& EventRegistry::Events() {
  static std::unordered_set<EventBase*> events;
  return events;
}

EventBase::EventBase() {
  std::lock_guard lock(EventRegistry::Mutex());
  EventRegistry::Events().insert(this);
}

EventBase::~EventBase() {
  std::lock_guard lock(EventRegistry::Mutex());
  EventRegistry::Events().erase(this);
}

void EventRegistry::ClearAllForTests() {
  std::vector<EventBase*> events;
  {
    std::lock_guard lock(Mutex());
    events.assign(Events().begin(), Events().end());
  }
  // Runs after the registry mutex is released, because constructing or destroying an event locks
  // it again.
  for (EventBase* event : events) event->Clear();
}

}  // namespace Engine
