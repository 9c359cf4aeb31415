// The worker pool's fork/join: every task runs exactly once per Run and its writes are visible
// when Run returns, whether the workers were spinning, asleep or not started (run under the
// thread sanitizer).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace {

using Engine::WorkerPool;

// Runs `count` tasks that each bump their own slot, and checks each slot was bumped once.
void ExpectEachTaskOnce(WorkerPool& pool, size_t count, const char* what) {
  std::vector<int> hits(count + 1, 0);
  auto task = [&](size_t i) { ++hits[i]; };
  pool.Run(count, task);
  for (size_t i = 0; i < count; ++i)
    ASSERT_EQ(hits[i], 1) << what << ", task " << i << " of " << count;
  EXPECT_EQ(hits[count], 0) << what;
}

TEST(WorkerPoolThreadTest, ManyRunsInARowRunEveryTaskOnce) {
  WorkerPool pool(3);
  // Fewer, as many and more tasks than threads, in quick succession (the workers spinning).
  for (int round = 0; round < 300; ++round) {
    ExpectEachTaskOnce(pool, static_cast<size_t>(round % 23), "quick succession");
  }
  EXPECT_TRUE(pool.started());
  // After a pause longer than the spin, the workers sleep and must be woken.
  for (int round = 0; round < 5; ++round) {
    std::this_thread::sleep_for(std::chrono::microseconds(3 * WorkerPool::kSpinMicroseconds));
    ExpectEachTaskOnce(pool, 7, "after a pause");
  }
  // More tasks than one claim word holds.
  ExpectEachTaskOnce(pool, 70000, "more than a batch");
}

TEST(WorkerPoolThreadTest, RunWaitsForTasksLongerThanItsSpin) {
  WorkerPool pool(3);
  std::vector<int> done(6, 0);
  auto slow = [&](size_t i) {
    std::this_thread::sleep_for(std::chrono::microseconds(5 * WorkerPool::kSpinMicroseconds));
    done[i] = 1;
  };
  pool.Run(done.size(), slow);
  for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], 1) << "task " << i;
}

TEST(WorkerPoolThreadTest, WithoutThreadsTasksRunOnTheCallerInOrder) {
  WorkerPool pool(0);
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<size_t> order;
  bool offCaller = false;
  auto task = [&](size_t i) {
    order.push_back(i);
    offCaller = offCaller || std::this_thread::get_id() != caller;
  };
  pool.Run(5, task);
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(offCaller);
  EXPECT_FALSE(pool.started());
}

TEST(WorkerPoolThreadTest, ZeroTasksRunNothingAndStartNoThreads) {
  WorkerPool pool(3);
  int calls = 0;
  auto task = [&](size_t) { ++calls; };
  pool.Run(0, task);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(pool.started());
}

TEST(WorkerPoolThreadTest, DestroyedFreshIdleOrAfterAThreadCountChange) {
  { WorkerPool fresh(3); }
  {
    WorkerPool spinning(3);
    ExpectEachTaskOnce(spinning, 9, "before destruction while spinning");
  }
  {
    WorkerPool sleeping(2);
    ExpectEachTaskOnce(sleeping, 9, "before sleeping");
    std::this_thread::sleep_for(std::chrono::microseconds(3 * WorkerPool::kSpinMicroseconds));
  }
  WorkerPool pool(3);
  ExpectEachTaskOnce(pool, 9, "three threads");
  pool.SetThreadCount(1);
  EXPECT_FALSE(pool.started());
  ExpectEachTaskOnce(pool, 9, "one thread");
  pool.SetThreadCount(0);
  ExpectEachTaskOnce(pool, 9, "no threads");
  EXPECT_FALSE(pool.started());
}

}  // namespace
