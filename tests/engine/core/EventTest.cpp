// Events raise in subscription order over a snapshot; tokens unsubscribe when they die.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace {

// The last digit tells which listener ran and the tens carry the argument, so 41 before 42 proves
// both the order and the value.
TEST(EventTest, RaisesInSubscriptionOrderWithArguments) {
  Engine::Event<int> event;
  std::vector<int> seen;
  event.Add([&](int v) { seen.push_back(v * 10 + 1); });
  event.Add([&](int v) { seen.push_back(v * 10 + 2); });
  event.Raise(4);
  EXPECT_EQ(seen, (std::vector<int>{41, 42}));
}

TEST(EventTest, ChangesDuringARaiseTakeEffectAtTheNextRaise) {
  Engine::Event<> event;
  std::vector<char> seen;
  // Both ids are captured by reference and read when the event is raised, by which time they have
  // been assigned.
  Engine::ListenerId b = 0;
  Engine::ListenerId a = event.Add([&] {
    seen.push_back('a');
    event.Remove(a);                          // itself
    event.Remove(b);                          // another, later in the list
    event.Add([&] { seen.push_back('c'); });  // a newcomer
  });
  b = event.Add([&] { seen.push_back('b'); });
  event.Raise();
  // The first raise works on the list as it stood at the start: b still runs although it was just
  // removed, and c has to wait.
  EXPECT_EQ(seen, (std::vector<char>{'a', 'b'}));
  seen.clear();
  event.Raise();
  EXPECT_EQ(seen, (std::vector<char>{'c'}));
}

TEST(EventTest, SubscriptionTokenUnsubscribesAndMayOutliveTheEvent) {
  std::vector<int> seen;
  Engine::Subscription outliving;
  {
    auto event = std::make_unique<Engine::Event<int>>();
    {
      Engine::Subscription token = event->Subscribe([&](int v) { seen.push_back(v); });
      event->Raise(1);
    }
    // The token died with the inner block, so nobody hears the 2.
    event->Raise(2);
    outliving = event->Subscribe([&](int v) { seen.push_back(v); });
    event->Raise(3);
  }
  outliving.Reset();  // the event is gone: nothing to do, nothing to crash
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

// A static event outlives the test that subscribed to it, and its listeners may hold references to
// locals that are gone, such as calls here. Clearing the registry drops them between tests.
TEST(EventTest, RegistryClearsEveryLiveEvent) {
  static Engine::Event<> s_Static;
  Engine::Event<int> local;
  int calls = 0;
  s_Static.Add([&] { ++calls; });
  local.Add([&](int) { ++calls; });
  Engine::EventRegistry::ClearAllForTests();
  s_Static.Raise();
  local.Raise(0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s_Static.ListenerCount(), 0u);
}

}  // namespace
