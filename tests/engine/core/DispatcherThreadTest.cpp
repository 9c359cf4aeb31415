// The main-thread dispatcher and events under concurrent producers (run under the thread
// sanitizer).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/World.h"

namespace {

// Four producers queue 500 actions each, 2000 in all. The lists in seen have no lock because they
// are touched only by the main thread, once the actions are run there; offMain is atomic so that
// an action on a wrong thread is still counted.
TEST(DispatcherThreadTest, ActionsFromManyThreadsRunOnTheMainThreadInOrderPerProducer) {
  Engine::World world;
  Engine::MainThreadDispatcher& dispatcher = world.dispatcher();
  const auto mainId = std::this_thread::get_id();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offMain{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        dispatcher.Enqueue([&, t, i] {
          if (std::this_thread::get_id() != mainId) ++offMain;
          seen[static_cast<size_t>(t)].push_back(i);
        });
      }
    });
  }
  // The main thread keeps stepping frames while the producers run.
  size_t total = 0;
  // The guard turns a lost action into a failed size check below instead of an endless loop.
  for (int guard = 0; total < kThreads * kPerThread && guard < 1000000; ++guard) {
    world.RunFrames(1);
    total = 0;
    for (const auto& list : seen) total += list.size();
  }
  for (auto& p : producers) p.join();
  // With every list required to hold exactly 500, one more frame would expose an action that ran
  // twice.
  world.RunFrames(1);
  EXPECT_EQ(offMain.load(), 0);
  for (const auto& list : seen) {
    ASSERT_EQ(list.size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(list[static_cast<size_t>(i)], i);
  }
}

TEST(DispatcherThreadTest, DelayedActionsWaitForRealTime) {
  Engine::World world;
  world.SetTargetFrameRate(10);
  int ran = 0;
  // Joining at once puts the enqueue before the first frame. At 10 frames a second a frame lasts
  // 0.1 s, so 0.5 s spans five frames and the action is due in the sixth.
  std::thread([&] { world.dispatcher().EnqueueAfter(0.5f, [&] { ++ran; }); }).join();
  world.RunFrames(5);
  EXPECT_EQ(ran, 0);
  world.RunFrames(1);
  EXPECT_EQ(ran, 1);
}

TEST(DispatcherThreadTest, EventsAcceptListenersFromOtherThreadsWhileRaising) {
  Engine::Event<int> event;
  std::atomic<bool> stop{false};
  std::atomic<int> calls{0};
  std::thread churn([&] {
    while (!stop) {
      Engine::Subscription s = event.Subscribe([&](int) { ++calls; });
    }
  });
  for (int i = 0; i < 2000; ++i) event.Raise(i);
  stop = true;
  churn.join();
  // The join guarantees that the last token has died, so no listener may remain.
  EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
