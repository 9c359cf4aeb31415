// The pool's fork/join: one atomic claim word carries the generation and the tasks left, so
// publishing a Run is one store and a worker's wake-up is one load while it spins.
//
// Sleeping uses the usual pairing: a waiter announces itself (an atomic counter or flag) and then
// checks the condition; the other side changes the condition and then reads the announcement.
// Both are sequentially consistent, so at least one of the two sees the other, and the notifier
// takes the mutex before notifying, so the waiter is either still to check or already waiting.
#include "engine/core/WorkerPool.h"

#include <chrono>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Engine {
namespace {

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// Spins until `done()` or until kSpinMicroseconds passed; true when done.
template <class F>
bool SpinUntil(F&& done, int microseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::microseconds(microseconds);
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (done()) return true;
      CpuRelax();
    }
    if (Clock::now() >= until) return done();
  }
}

uint32_t GenerationOf(uint64_t word) { return static_cast<uint32_t>(word >> 32); }

}  // namespace

WorkerPool::WorkerPool(int threads) : m_ThreadCount(threads < 0 ? 0 : threads) {}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::SetThreadCount(int threads) {
  threads = threads < 0 ? 0 : threads;
  if (threads == m_ThreadCount) return;
  Stop();
  m_ThreadCount = threads;
}

void WorkerPool::Start() {
  m_Stopping.store(false);
  m_Threads.reserve(static_cast<size_t>(m_ThreadCount));
  try {
    for (int i = 0; i < m_ThreadCount; ++i) m_Threads.emplace_back([this] { WorkerMain(); });
  } catch (const std::system_error&) {
    // No threads to be had (a browser page without them): the caller runs every task itself.
    Stop();
    m_ThreadCount = 0;
  }
}

void WorkerPool::Stop() {
  if (m_Threads.empty()) return;
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Stopping.store(true);
  }
  m_WorkReady.notify_all();
  for (std::thread& t : m_Threads) t.join();
  m_Threads.clear();
}

void WorkerPool::RunTasks(size_t count, TaskFn fn, void* context) {
  if (count == 0) return;
  if (m_ThreadCount > 0 && count > 1 && m_Threads.empty()) Start();
  if (m_ThreadCount == 0 || count == 1) {
    for (size_t i = 0; i < count; ++i) fn(context, i);
    return;
  }
  for (size_t base = 0; base < count; base += kMaxBatch) {
    const size_t batch = count - base < kMaxBatch ? count - base : kMaxBatch;
    m_Fn = fn;
    m_Context = context;
    m_Base = base;
    m_Pending.store(batch, std::memory_order_relaxed);
    const uint32_t generation = ++m_Generation;
    m_Claim.store((static_cast<uint64_t>(generation) << 32) | (static_cast<uint64_t>(batch) << 16));
    if (m_SleepingWorkers.load() > 0) {
      { std::lock_guard<std::mutex> lock(m_Mutex); }
      m_WorkReady.notify_all();
    }
    Drain(generation);
    // The tasks still running are the workers' last claims: spin for them, then sleep.
    auto done = [this] { return m_Pending.load() == 0; };
    if (!SpinUntil(done, kSpinMicroseconds)) {
      std::unique_lock<std::mutex> lock(m_Mutex);
      m_CallerSleeping.store(true);
      m_AllDone.wait(lock, done);
      m_CallerSleeping.store(false);
    }
  }
}

void WorkerPool::Drain(uint32_t generation) {
  uint64_t word = m_Claim.load(std::memory_order_acquire);
  for (;;) {
    if (GenerationOf(word) != generation) return;
    const uint64_t next = word & kIndexMask;
    const uint64_t count = (word >> 16) & kIndexMask;
    if (next >= count) return;
    if (!m_Claim.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel,
                                       std::memory_order_acquire)) {
      continue;  // `word` now holds the current claim
    }
    // The claim proves the Run is still waiting for this task: its inputs stay as published.
    m_Fn(m_Context, m_Base + static_cast<size_t>(next));
    FinishTask();
    word = m_Claim.load(std::memory_order_acquire);
  }
}

void WorkerPool::FinishTask() {
  if (m_Pending.fetch_sub(1) != 1) return;
  if (m_CallerSleeping.load()) {
    { std::lock_guard<std::mutex> lock(m_Mutex); }
    m_AllDone.notify_one();
  }
}

void WorkerPool::WorkerMain() {
  uint32_t seen = GenerationOf(m_Claim.load(std::memory_order_acquire));
  for (;;) {
    auto ready = [&] {
      return m_Stopping.load() || GenerationOf(m_Claim.load(std::memory_order_acquire)) != seen;
    };
    if (!SpinUntil(ready, kSpinMicroseconds)) {
      std::unique_lock<std::mutex> lock(m_Mutex);
      m_SleepingWorkers.fetch_add(1);
      m_WorkReady.wait(lock,
                       [&] { return m_Stopping.load() || GenerationOf(m_Claim.load()) != seen; });
      m_SleepingWorkers.fetch_sub(1);
    }
    if (m_Stopping.load()) return;
    seen = GenerationOf(m_Claim.load(std::memory_order_acquire));
    Drain(seen);
  }
}

}  // namespace Engine
