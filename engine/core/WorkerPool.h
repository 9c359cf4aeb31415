// A small persistent set of worker threads for fork/join work inside one engine call: "run these
// N tasks, the calling thread taking part, return when all are done".
//
// Threads rule: the pool runs tasks only while its caller (the main thread) waits in Run, so a
// task may read whatever the caller prepared and write what the caller handed to that task alone;
// it never touches scene objects, transforms, events, Log, the handle table or the random
// generator (those belong to the main thread). Tasks of one Run must share no written state.
//
// The threads start on the first Run that needs them and are joined by the destructor or by a
// change of the thread count. Between Runs they spin briefly (a game's fixed steps come in quick
// succession) and then sleep on a condition variable, so an idle pool costs nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerPool {
 public:
  // `threads` workers besides the caller (0: every task runs on the caller).
  explicit WorkerPool(int threads = 0);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threadCount() const { return m_ThreadCount; }
  // Joins the running workers; the new count takes effect at the next Run. Not during a Run.
  void SetThreadCount(int threads);
  // Whether the workers are running (they start on the first Run with two or more tasks).
  bool started() const { return !m_Threads.empty(); }

  // Calls task(i) once for every i in [0, count), on the caller and the workers, and returns
  // when every call has returned. Tasks are claimed in index order: put the longest first.
  // A task must not throw (on a worker that ends the program).
  template <class F>
  void Run(size_t count, F& task) {
    RunTasks(
        count, [](void* f, size_t i) { (*static_cast<F*>(f))(i); }, &task);
  }

  // Longest time a worker spins for the next Run before it sleeps.
  static constexpr int kSpinMicroseconds = 100;

 private:
  using TaskFn = void (*)(void*, size_t);

  void RunTasks(size_t count, TaskFn fn, void* context);
  void Start();
  void Stop();
  void WorkerMain();
  // Claims and runs tasks of generation `generation` until none is left unclaimed.
  void Drain(uint32_t generation);
  void FinishTask();

  // The claim word: generation (high 32 bits), task count (16 bits), next unclaimed task (16
  // bits). A worker that wakes late sees a newer generation and claims nothing of the old one.
  static constexpr uint64_t kIndexMask = 0xFFFF;
  static constexpr size_t kMaxBatch = 0xFFFF;

  int m_ThreadCount = 0;
  std::vector<std::thread> m_Threads;
  std::atomic<uint64_t> m_Claim{0};
  std::atomic<size_t> m_Pending{0};
  std::atomic<bool> m_Stopping{false};
  std::atomic<int> m_SleepingWorkers{0};
  std::atomic<bool> m_CallerSleeping{false};
  // Written by the caller before a generation is published, read by the workers after they
  // claimed a task of it.
  TaskFn m_Fn = nullptr;
  void* m_Context = nullptr;
  size_t m_Base = 0;  // index of the batch's first task (Runs of more than kMaxBatch tasks)
  uint32_t m_Generation = 0;
  std::mutex m_Mutex;
  std::condition_variable m_WorkReady;
  std::condition_variable m_AllDone;
};

}  // namespace Engine
