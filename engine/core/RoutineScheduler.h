// Runs the routines of a world: starts them, resumes each once per frame when its wait is over,
// and stops them by handle, by owner, or when their owner is deactivated or destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/core/Routine.h"

namespace Engine {

struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool IsNull() const { return index == 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; the handle reads as not running once it has finished.
  RoutineHandle Start(Handle owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(Handle owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t RunningCount() const { return m_Running; }

  // Resumes every routine whose wait is over; routines started during the pass wait for the next.
  void ResumeReady();

 private:
  struct Entry {
    Routine routine;
    Handle owner;
    uint32_t generation = 0;
    bool live = false;
    bool resuming = false;
    bool stopRequested = false;
  };

  bool IsReady(const RoutineWait& wait) const;
  void Resume(uint32_t index);
  void StopEntry(uint32_t index);
  void Finish(uint32_t index);

  std::vector<Entry> m_Entries;
  std::vector<uint32_t> m_Free;
  std::vector<uint32_t> m_Order;  // live entries in start order: the order in which they resume
  size_t m_Running = 0;
};

}  // namespace Engine
