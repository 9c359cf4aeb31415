// Routine bookkeeping. A routine may stop itself (or its owner may be deactivated) while it runs:
// the frame is then destroyed when it next suspends, never while it executes.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {

RoutineScheduler::RoutineScheduler() { m_Entries.emplace_back(); }

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
  if (!routine.IsValid()) return {};
  if (Object* target = HandleTable::Objects().Lookup(owner)) target->m_OwnedRoutines = true;
  uint32_t index;
  if (!m_Free.empty()) {
    index = m_Free.back();
    m_Free.pop_back();
  } else {
    index = static_cast<uint32_t>(m_Entries.size());
    m_Entries.emplace_back();
  }
  Entry& entry = m_Entries[index];
  entry.routine = std::move(routine);
  entry.owner = owner;
  entry.live = true;
  entry.stopRequested = false;
  ++entry.generation;
  ++m_Running;
  m_Order.push_back(index);
  const RoutineHandle handle{index, m_Entries[index].generation};
  Resume(index);
  return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (handle.index == 0 || handle.index >= m_Entries.size()) return false;
  const Entry& entry = m_Entries[handle.index];
  return entry.live && !entry.stopRequested && entry.generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (IsRunning(handle)) StopEntry(handle.index);
}

void RoutineScheduler::StopEntry(uint32_t index) {
  Entry& entry = m_Entries[index];
  if (!entry.live) return;
  if (entry.resuming) {
    entry.stopRequested = true;
  } else {
    Finish(index);
  }
}

void RoutineScheduler::StopAllOwnedBy(Handle owner) {
  // Called for every component that goes away, most of which own no routine: look before
  // copying the order (stopping one may change it). An owner already gone may have left some.
  if (const Object* target = HandleTable::Objects().Lookup(owner);
      target != nullptr && !target->m_OwnedRoutines) {
    return;
  }
  if (std::none_of(m_Order.begin(), m_Order.end(),
                   [&](uint32_t index) { return m_Entries[index].owner == owner; })) {
    return;
  }
  for (uint32_t index : std::vector<uint32_t>(m_Order)) {
    if (m_Entries[index].owner == owner) StopEntry(index);
  }
}

void RoutineScheduler::StopAll() {
  for (uint32_t index : std::vector<uint32_t>(m_Order)) StopEntry(index);
}

bool RoutineScheduler::IsReady(const RoutineWait& wait) const {
  const uint64_t frame = Time::frameCount();
  if (frame <= wait.startFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::Frames:
      return frame >= wait.startFrame + wait.frames;
    case RoutineWait::Kind::ScaledSeconds:
      return Time::timeAsDouble() >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return Time::realtimeAsDouble() >= wait.until;
    case RoutineWait::Kind::Until:
      return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::While:
      return !wait.predicate || !wait.predicate();
  }
  return true;
}

void RoutineScheduler::Resume(uint32_t index) {
  Routine::CoroutineHandle top = m_Entries[index].routine.Coroutine();
  m_Entries[index].resuming = true;
  Routine::promise_type& leaf = top.promise().Leaf();
  leaf.wait = RoutineWait{};
  Routine::CoroutineHandle::from_promise(leaf).resume();
  // The entry may have moved while the routine ran (other routines started); look it up again.
  Entry& entry = m_Entries[index];
  entry.resuming = false;
  if (entry.routine.IsDone() || entry.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
  Entry& entry = m_Entries[index];
  if (!entry.live) return;
  entry.live = false;
  entry.stopRequested = false;
  Routine dying = std::move(entry.routine);
  --m_Running;
  m_Order.erase(std::find(m_Order.begin(), m_Order.end(), index));
  m_Free.push_back(index);
  // Destroying the frame runs the routine's destructors, which may start or stop other routines.
  dying = Routine{};
}

void RoutineScheduler::ResumeReady() {
  const std::vector<uint32_t> order = m_Order;
  for (uint32_t index : order) {
    Entry& entry = m_Entries[index];
    if (!entry.live || entry.resuming) continue;
    const RoutineWait& wait = entry.routine.Promise().Leaf().wait;
    if (!IsReady(wait)) continue;
    Resume(index);
  }
}

}  // namespace Engine
