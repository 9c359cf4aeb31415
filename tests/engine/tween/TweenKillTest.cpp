// Kills by handle, id, target and all-but-some; callbacks that change tweens while the manager is
// updating; targets that die; handles that outlive their tween or their manager.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

using Testing::Step;

// Ends tweens in the middle of their work and checks what still runs, what is written and what the
// handles report. A kill takes effect at once, even from a callback inside an update, while
// storage is recycled later and new tweens wait for the next update. A dead target ends its tween
// without callbacks, unlike an explicit kill, which runs OnKill. Handles are only references: they
// turn inactive with their tween, and calls on them then do nothing.
class TweenKill : public ::testing::Test {
 protected:
  // The sink writes into this fixture, so TearDown has to reset the log before the fixture is
  // destroyed.
  void SetUp() override {
    Log::SetSink([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Warning) m_Warnings.emplace_back(message);
    });
  }
  void TearDown() override { Log::ResetForTests(); }

  Tween Linear(float& value, float end = 10.0f, float duration = 1.0f) {
    return m_Manager.To(&value, end, duration).SetEase(Ease::Linear);
  }

  TweenManager m_Manager;
  float m_A = 0.0f;
  float m_B = 0.0f;
  float m_C = 0.0f;
  std::vector<std::string> m_Warnings;
};

TEST_F(TweenKill, ByIdWithAndWithoutCompleting) {
  int completedA = 0;
  int completedB = 0;
  Tween a = Linear(m_A).SetId(7).OnComplete([&] { ++completedA; });
  Tween b = Linear(m_B).SetId(7).OnComplete([&] { ++completedB; });
  Tween c = Linear(m_C).SetId(8);
  Step(m_Manager, 0.5f);
  // Completing first moves both values to their ends and runs OnComplete. The result counts the
  // tweens killed, which is why the second Kill(8) below returns 0.
  EXPECT_EQ(m_Manager.Kill(7, /*complete=*/true), 2);
  EXPECT_FLOAT_EQ(m_A, 10.0f);
  EXPECT_FLOAT_EQ(m_B, 10.0f);
  EXPECT_EQ(completedA + completedB, 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(m_Manager.Kill(8), 1);
  EXPECT_FLOAT_EQ(m_C, 5.0f) << "killed without completing stays where it was";
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(m_Manager.Kill(8), 0);
}

TEST_F(TweenKill, ByTargetReachesSequencesHoldingThatTarget) {
  int key = 0;
  int other = 0;
  Tween own = Linear(m_A).SetTarget(&key);
  Sequence holding = m_Manager.CreateSequence();
  // Only the second nested tween has the key as its target, and that is enough to kill the whole
  // sequence. It counts once, so with the lone tween the result is 2.
  holding.Append(Linear(m_B).SetTarget(&other)).Append(Linear(m_B, 0.0f).SetTarget(&key));
  Tween unrelated = Linear(m_C).SetTarget(&other);
  EXPECT_TRUE(m_Manager.IsTweening(&key));
  EXPECT_EQ(m_Manager.KillTarget(&key), 2);
  EXPECT_FALSE(own.IsActive());
  EXPECT_FALSE(holding.IsActive());
  EXPECT_TRUE(unrelated.IsActive());
  EXPECT_FALSE(m_Manager.IsTweening(&key));
  // A null target matches nothing.
  EXPECT_EQ(m_Manager.KillTarget(nullptr), 0);
}

TEST_F(TweenKill, AllExceptSparesExcludedIdsAndSequencesHoldingThem) {
  Tween rays = Linear(m_A).SetLoops(-1).SetId(-100);
  Sequence wrapped = m_Manager.CreateSequence();
  // The id is on the nested tween, not on the sequence. The sequence must still be spared, or the
  // excluded tween would die with it.
  wrapped.Append(Linear(m_B).SetId(-100));
  Tween plain = Linear(m_C);
  Tween otherId = Linear(m_C).SetId(3);
  EXPECT_EQ(m_Manager.KillAllExcept({-100}), 2);
  EXPECT_TRUE(rays.IsActive());
  EXPECT_TRUE(wrapped.IsActive());
  EXPECT_FALSE(plain.IsActive());
  EXPECT_FALSE(otherId.IsActive());
  const std::vector<int> ids = {-100};
  EXPECT_EQ(m_Manager.KillAllExcept(ids), 0);
  // The lone tween and the sequence; the nested tween is not counted.
  EXPECT_EQ(m_Manager.ActiveCount(), 2);
  EXPECT_EQ(m_Manager.KillAll(), 2);
  EXPECT_EQ(m_Manager.ActiveCount(), 0);
}

TEST_F(TweenKill, AnUpdateCallbackKillingALaterTweenStopsItAtOnce) {
  // The handle is filled in after the callback is set, because the killing tween must be created
  // first to be updated first. Capturing by reference lets the callback see the later value.
  Tween later;
  Linear(m_A).OnUpdate([&] { later.Kill(); });
  later = Linear(m_B);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_A, 5.0f);
  EXPECT_FLOAT_EQ(m_B, 0.0f) << "not advanced after being killed in the same update";
  EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenKill, KillAllFromACompletionCallbackMidUpdate) {
  int updatesAfter = 0;
  Linear(m_A, 10.0f, 0.5f).OnComplete([&] { m_Manager.KillAll(); });
  Tween second = Linear(m_B).OnUpdate([&] { ++updatesAfter; });
  Sequence third = m_Manager.CreateSequence();
  third.Append(Linear(m_C));
  // The step lands on the end of the first tween, so KillAll runs while the other two are still
  // waiting for their turn in this update. Neither may move, and the count is already zero when
  // the step returns.
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_A, 10.0f);
  EXPECT_FLOAT_EQ(m_B, 0.0f);
  EXPECT_FLOAT_EQ(m_C, 0.0f);
  EXPECT_EQ(updatesAfter, 0);
  EXPECT_FALSE(second.IsActive());
  EXPECT_FALSE(third.IsActive());
  EXPECT_EQ(m_Manager.ActiveCount(), 0);
  Step(m_Manager, 0.5f);  // storage recycled; nothing left to run
}

TEST_F(TweenKill, KillingItselfFromAStepCompletionSkipsItsCompletion) {
  int completed = 0;
  int killed = 0;
  // Declared before the chain so that the callback can refer to the handle, which is assigned
  // before any step runs.
  Tween self;
  self = Linear(m_A)
             .SetLoops(3)
             .OnStepComplete([&] { self.Kill(); })
             .OnComplete([&] { ++completed; })
             .OnKill([&] { ++killed; });
  // The step is long enough for all three loops, but the kill at the end of the first one stops
  // the rest and leaves out OnComplete. OnKill still runs, once.
  Step(m_Manager, 5.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenKill, TweensCreatedByCallbacksStartWithTheNextUpdate) {
  Tween created;
  Linear(m_A, 10.0f, 0.5f).OnComplete([&] { created = Linear(m_B); });
  // The new tween gets none of the step that created it, so y is still 0; the next 0.5 s brings it
  // to 5.
  Step(m_Manager, 0.5f);
  EXPECT_TRUE(created.IsActive());
  EXPECT_FLOAT_EQ(m_B, 0.0f);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_B, 5.0f);
}

TEST_F(TweenKill, CompletingAnotherTweenFromACallbackRunsItsCompletionThen) {
  std::vector<std::string> order;
  Tween other = Linear(m_B).OnComplete([&] { order.emplace_back("other complete"); });
  Linear(m_A, 10.0f, 0.5f).OnComplete([&] {
    order.emplace_back("first complete");
    // Complete works at once and is not queued: the other tween's callback runs inside this call,
    // before "first done" is added.
    other.Complete();
    order.emplace_back("first done");
  });
  Step(m_Manager, 0.5f);
  const std::vector<std::string> expected = {"first complete", "other complete", "first done"};
  EXPECT_EQ(order, expected);
  EXPECT_FLOAT_EQ(m_B, 10.0f);
  EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenKill, ACallbackReplacingItselfAndRestartingIsSafe) {
  int rounds = 0;
  Tween t = Linear(m_A, 10.0f, 0.5f).SetAutoKill(false);
  // The vector gives each copy of this function heap memory of its own. If replacing the callback
  // destroyed the running copy, the rest of the body would use captures that no longer exist.
  std::function<void()> again = [&, big = std::vector<int>(64, 1)] {
    ++rounds;
    if (rounds < 3) {
      t.OnComplete(again);  // replaces the running function
      t.Restart();
    }
  };
  t.OnComplete(again);
  // Each step plays one full round. The third call does not restart the tween, so the remaining
  // steps must leave the count at 3.
  for (int i = 0; i < 8; ++i) Step(m_Manager, 0.5f);
  EXPECT_EQ(rounds, 3);
}

TEST_F(TweenKill, UpdateFromACallbackIsIgnored) {
  // A nested update would advance tweens that the outer one is still walking through. It is
  // refused with a warning, so x shows only the outer 0.25 s.
  Linear(m_A).OnUpdate([&] { Step(m_Manager, 1.0f); });
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_A, 2.5f);
  ASSERT_FALSE(m_Warnings.empty());
  EXPECT_NE(m_Warnings.front().find("ignored"), std::string::npos);
}

TEST_F(TweenKill, ADeadTargetEndsItsTweenQuietly) {
  auto alive = std::make_shared<bool>(true);
  int calls = 0;
  const auto count = [&] { ++calls; };
  Tween t = Linear(m_A)
                .SetTarget(alive.get(), [alive] { return *alive; })
                .OnUpdate(count)
                .OnComplete(count)
                .OnKill(count);
  Step(m_Manager, 0.5f);
  ASSERT_EQ(calls, 1);
  *alive = false;
  // A marker no point of the course from 0 to 10 can produce, so a single write by the tween would
  // show.
  m_A = -1.0f;
  Step(m_Manager, 0.25f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(calls, 1) << "no callback of any kind";
  EXPECT_FLOAT_EQ(m_A, -1.0f) << "nothing written";
}

TEST_F(TweenKill, ADeadTargetIsNeverReadAndTakesItsSequenceAlong) {
  bool alive = false;
  bool read = false;
  int sequenceCalls = 0;
  Tween lone = m_Manager
                   .To(
                       [&] {
                         read = true;
                         return 0.0f;
                       },
                       [](float) {}, 1.0f, 1.0f)
                   .SetTarget(&alive, [&] { return alive; });
  // The target is dead from the outset, so the tween must end before its getter is called to
  // capture a start value.
  Step(m_Manager, 0.1f);
  EXPECT_FALSE(read);
  EXPECT_FALSE(lone.IsActive());

  // The nested tween's target dies before it starts, then while it runs.
  for (const float dieAt : {0.25f, 0.75f}) {
    // The second tween covers [0.5, 1.0], so 0.25 falls before its start and 0.75 in its middle.
    // The flag is local to this pass and captured by reference, so the sequence must be gone
    // before the pass ends.
    m_A = m_B = 0.0f;
    bool childAlive = true;
    Sequence s = m_Manager.CreateSequence();
    s.Append(Linear(m_A, 10.0f, 0.5f))
        .Append(Linear(m_B, 10.0f, 0.5f).SetTarget(&childAlive, [&] { return childAlive; }))
        .OnComplete([&] { ++sequenceCalls; })
        .OnKill([&] { ++sequenceCalls; });
    Step(m_Manager, dieAt);
    const float before = m_B;
    childAlive = false;
    // The sequence ends with its child and, like a lone tween with a dead target, runs neither
    // OnComplete nor OnKill.
    Step(m_Manager, 0.5f);
    EXPECT_FALSE(s.IsActive()) << "died at " << dieAt;
    EXPECT_EQ(sequenceCalls, 0) << "died at " << dieAt;
    EXPECT_FLOAT_EQ(m_B, before) << "died at " << dieAt;
  }
}

TEST_F(TweenKill, StaleHandlesStayInactiveWhenTheirSlotIsReused) {
  Tween old = Linear(m_A);
  old.Kill();
  Step(m_Manager, 0.0f);  // recycles the slot
  Tween reused = Linear(m_B).SetId(1);
  // None of these calls may reach the new tween, even if it now occupies the old one's slot; its
  // id, state and value below would show it.
  old.Kill();
  old.Pause();
  old.SetId(2);
  old.Goto(0.5f);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old == reused);
  EXPECT_TRUE(reused.IsActive());
  EXPECT_TRUE(reused.IsPlaying());
  EXPECT_EQ(reused.Id(), 1);
  EXPECT_FLOAT_EQ(m_B, 0.0f);

  // A default handle refers to no tween. Setters and controls can still be chained on it, and
  // queries give neutral answers such as a duration of 0.
  Tween null;
  null.SetEase(Ease::InBack).Goto(1.0f).Kill();
  EXPECT_FALSE(null.IsActive());
  EXPECT_FLOAT_EQ(null.Duration(), 0.0f);
}

TEST_F(TweenKill, GenerationsWrapPastZero) {
  // Adding one to the largest 32-bit value would give 0, which is skipped, so a generation that
  // wraps continues at 1.
  EXPECT_EQ(TweenPool::NextGeneration(0xFFFFFFFFu), 1u);
  EXPECT_EQ(TweenPool::NextGeneration(1u), 2u);
}

TEST(TweenManagerLifetime, HandlesOutlivingTheirManagerAreInactive) {
  float x = 0.0f;
  Tween t;
  Sequence s;
  {
    TweenManager manager;
    // Destroying the manager drops its tweens without running OnKill; the callback fails the test
    // if it is reached.
    t = manager.To(&x, 1.0f, 1.0f).OnKill([] { FAIL() << "no callback on destruction"; });
    s = manager.CreateSequence();
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  // Both layout and control calls on a sequence whose manager is gone must do nothing, and must
  // not touch the destroyed manager.
  s.AppendInterval(1.0f).Complete();
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace Engine::Tweening
