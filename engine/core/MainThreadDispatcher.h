// Actions queued from any thread and run on the main thread at the start of a frame, optionally
// after a delay in real seconds (measured from the frame that first sees the action).
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class MainThreadDispatcher final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Dispatcher;
  void Enqueue(std::function<void()> action) { EnqueueAfter(0.0f, std::move(action)); }
  void EnqueueAfter(float realSeconds, std::function<void()> action);
  // Runs every action that is due; actions queued while running wait for the next frame.
  void RunPending();
  size_t PendingCount() const;

  void OnFrameBegin() override { RunPending(); }

 private:
  struct Incoming {
    float delay;
    std::function<void()> action;
  };
  struct Scheduled {
    double due;
    uint64_t order;
    std::function<void()> action;
  };
  mutable std::mutex m_Mutex;
  std::vector<Incoming> m_Incoming;
  std::vector<Scheduled> m_Scheduled;  // main thread only
  uint64_t m_NextOrder = 0;
};

}  // namespace Engine
