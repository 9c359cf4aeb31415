// Sequence layout (append, join, insert, prepend, intervals, callbacks), loops and ease over the
// whole, nesting, and ownership of the nested tweens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

using Testing::Step;

// Builds sequences through a manager, advances them with Step and compares the animated floats,
// the callback log and the warnings with values worked out by hand. Items are laid out first, and
// the first advance fixes that layout. From then on the sequence drives its nested tweens, so
// loops, ease, pausing and killing act on the whole. The fixture's sink collects warnings, which
// is how the tests see calls that were refused. Both the log and the warnings accumulate over a
// test, so later counts include earlier entries.
class SequenceTest : public ::testing::Test {
 protected:
  // The sink captures this fixture, so it must not stay installed after the fixture is gone;
  // TearDown resets the log for that reason.
  void SetUp() override {
    Log::SetSink([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Warning) m_Warnings.emplace_back(message);
    });
  }
  void TearDown() override { Log::ResetForTests(); }

  // Linear ease keeps the expected values simple proportions of elapsed time; the default ease of
  // a tween would bend them.
  Tween Linear(float& value, float end, float duration) {
    return m_Manager.To(&value, end, duration).SetEase(Ease::Linear);
  }
  // The text is captured by copy because the callback runs long after the argument has gone out of
  // scope.
  std::function<void()> Record(std::string what) {
    return [this, what] { m_Log.push_back(what); };
  }

  TweenManager m_Manager;
  float m_X = 0.0f;
  float m_Y = 0.0f;
  std::vector<std::string> m_Log;
  std::vector<std::string> m_Warnings;
};

TEST_F(SequenceTest, LayoutPlacesItemsAndLastsUntilTheLatestEnd) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 1.0f))          // [0.5, 1.5] once prepended
      .AppendInterval(0.5f)                   // ends at 1.5 -> 2.0
      .Join(Linear(m_Y, 4.0f, 0.5f))          // joins the last tween: [0.5, 1.0]
      .Insert(3.0f, Linear(m_X, 0.0f, 0.5f))  // [3.5, 4.0]
      .InsertCallback(1.0f, Record("at 1"))   // 1.5
      .PrependInterval(0.5f);
  // The inserted tween ends last, at 3.0 + 0.5, and the prepended interval shifts everything by
  // 0.5, giving 4.0.
  EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
  Step(m_Manager, 0.75f);
  EXPECT_FLOAT_EQ(m_X, 2.5f);
  EXPECT_FLOAT_EQ(m_Y, 2.0f);
  EXPECT_TRUE(m_Log.empty());
  // Time 1.5 is exactly where the shifted callback sits, so landing on a callback's time is enough
  // to fire it.
  Step(m_Manager, 0.75f);
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_FLOAT_EQ(m_Y, 4.0f);
  EXPECT_EQ(m_Log, std::vector<std::string>{"at 1"});
  // Time 3.75 is halfway through the inserted tween. The value 5 shows that it runs from 10, read
  // when it begins, and not from the 0 that m_X held when the tween was created.
  Step(m_Manager, 2.25f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependedTweensAndCallbacksComeFirst) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 1.0f))
      .Prepend(Linear(m_Y, 2.0f, 0.5f))
      .PrependCallback(Record("first"));
  // Prepend moves the x tween to [0.5, 1.5], and the callback adds no length, so the total is 1.5.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_Y, 2.0f);
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  EXPECT_EQ(m_Log, std::vector<std::string>{"first"});
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheWholeAndRefireCallbacks) {
  Sequence s = m_Manager.CreateSequence();
  s.PrependCallback(Record("start"))
      .Append(Linear(m_X, 10.0f, 1.0f))
      .AppendCallback(Record("end"))
      .Append(Linear(m_X, 0.0f, 1.0f))
      .SetLoops(2)
      .OnStepComplete(Record("loop"));
  // Layout time 1.5 is halfway through the second tween, on its way from 10 to 0.
  Step(m_Manager, 1.5f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  Step(m_Manager, 1.0f);  // 2.5: second loop, x rewound to 0 and replayed
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  // The loop callback runs before the next pass fires "start" again. There is no second "end" yet,
  // since the second pass has only reached 0.5 and that callback sits at 1.0.
  const std::vector<std::string> expected = {"start", "end", "loop", "start"};
  EXPECT_EQ(m_Log, expected);
  Step(m_Manager, 2.0f);
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheLayoutBackwardsAndCrossesCallbacksBothWays) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 1.0f)).AppendCallback(Record("mid")).Append(Linear(m_Y, 4.0f, 1.0f));
  s.SetLoops(2, LoopType::Yoyo);
  Step(m_Manager, 1.5f);
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_FLOAT_EQ(m_Y, 2.0f);
  Step(m_Manager, 1.0f);  // 2.5 = back to layout time 1.5
  EXPECT_FLOAT_EQ(m_Y, 2.0f);
  // Going from 2.5 to 3.5 crosses layout time 1.0 backwards, which fires "mid" a second time. The
  // y tween is put back at its start on the way, while x is halfway back.
  Step(m_Manager, 1.0f);  // 3.5 = layout time 0.5
  EXPECT_FLOAT_EQ(m_Y, 0.0f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  EXPECT_EQ(m_Log, (std::vector<std::string>{"mid", "mid"}));
  Step(m_Manager, 1.0f);
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RewindAndRestartPutEveryItemBackAtItsStart) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(m_Manager.To(&m_X, 5.0f, 0.0f))  // a zero-length set
      .AppendCallback(Record("after set"))
      .Append(Linear(m_Y, 4.0f, 1.0f))
      .SetAutoKill(false);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  EXPECT_FLOAT_EQ(m_Y, 2.0f);
  // Rewinding must also undo the zero-length set, although that item has no duration to play
  // backwards through.
  s.Rewind();
  EXPECT_FLOAT_EQ(m_X, 0.0f) << "a rewound set shows its start";
  EXPECT_FLOAT_EQ(m_Y, 0.0f);
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_Y, 0.0f) << "rewound sequences are paused";
  // Still paused, so even a step longer than the sequence changes nothing and adds no log entry.
  Step(m_Manager, 2.0f);
  s.Restart();
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  EXPECT_FLOAT_EQ(m_Y, 1.0f);
  // One entry comes from the first run and one from the run after Restart; Rewind itself fires
  // nothing.
  EXPECT_EQ(m_Log, (std::vector<std::string>{"after set", "after set"}));
}

TEST_F(SequenceTest, ItsEaseMapsTheWholeTimelineAndDefaultsToLinear) {
  Sequence linear = m_Manager.CreateSequence();
  linear.Append(Linear(m_X, 10.0f, 1.0f));
  Sequence eased = m_Manager.CreateSequence();
  eased.Append(Linear(m_Y, 10.0f, 1.0f)).SetEase(Ease::InQuad);
  // InQuad maps half the time to 0.5 * 0.5 = 0.25, hence 2.5. The other sequence gives 5, where
  // the default ease of a single tween would give 7.5.
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  EXPECT_FLOAT_EQ(m_Y, 2.5f);
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
  int started = 0;
  int completed = 0;
  Tween nested =
      Linear(m_X, 10.0f, 1.0f).OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
  Sequence s = m_Manager.CreateSequence();
  s.AppendInterval(0.5f).Append(nested).AppendInterval(0.5f).Pause();
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 0.0f) << "not advanced on its own";
  // Each of these three calls is refused with one warning, because a nested tween is controlled
  // through its sequence. If Kill worked here, the sequence would be left with a dead item.
  nested.Play();
  nested.Kill();
  nested.Goto(1.0f);
  EXPECT_EQ(m_Warnings.size(), 3u);
  EXPECT_TRUE(nested.IsActive());
  EXPECT_FALSE(nested.IsPlaying()) << "reports its sequence's state";
  s.Play();
  // Time 0.5 is exactly the nested tween's start, and reaching it already runs OnStart.
  Step(m_Manager, 0.5f);
  EXPECT_EQ(started, 1);
  Step(m_Manager, 1.0f);
  EXPECT_EQ(completed, 1);
  // A tween on its own would be auto-killed on completion; this one stays alive while its sequence
  // still has the last interval to play.
  EXPECT_TRUE(nested.IsActive());
  Step(m_Manager, 0.5f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(nested.IsActive()) << "killed with its sequence";
}

TEST_F(SequenceTest, SequencesNestWithTheirOwnLoops) {
  Sequence inner = m_Manager.CreateSequence();
  inner.Append(Linear(m_X, 10.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
  Sequence outer = m_Manager.CreateSequence();
  outer.Append(Linear(m_Y, 1.0f, 0.5f)).Append(inner);
  // The inner sequence counts with both of its loops: 0.5 + 2 * 0.5 = 1.5.
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  Step(m_Manager, 0.75f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  // Time 1.25 is 0.75 into the inner sequence, so its second loop is halfway back from 10.
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 5.0f) << "on its way back";
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, ANestedSequenceRefiresItsCallbacksOnEveryLoopOfItsParent) {
  Sequence inner = m_Manager.CreateSequence();
  inner.AppendCallback(Record("inner start"))
      .Append(Linear(m_X, 10.0f, 0.5f))
      .AppendCallback(Record("inner end"));
  Sequence outer = m_Manager.CreateSequence();
  outer.AppendInterval(0.25f).Append(inner).SetLoops(3);
  // The 24 steps cover 3 s, more than the three loops of 0.75 s. Small steps make the callbacks
  // fire across many updates instead of one long one.
  Step(m_Manager, 0.125f, 24);
  const std::vector<std::string> once = {"inner start", "inner end"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(m_Log, expected);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, TheLayoutFreezesOnceItStarts) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 1.0f));
  Step(m_Manager, 0.1f);
  // Both calls come after the first advance, so each is refused with a warning and the duration
  // stays at 1.
  s.Append(Linear(m_Y, 1.0f, 1.0f)).AppendInterval(2.0f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_EQ(m_Warnings.size(), 2u);

  Tween played = Linear(m_Y, 1.0f, 1.0f);
  Step(m_Manager, 0.1f);
  Sequence other = m_Manager.CreateSequence();
  // Two refusals: the first tween has already advanced by 0.1 s, and a sequence cannot contain
  // itself. They bring the warnings to four.
  other.Append(played).Append(other);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  EXPECT_TRUE(played.IsPlaying()) << "a tween that already played stays on its own";
  EXPECT_EQ(m_Warnings.size(), 4u);
}

TEST_F(SequenceTest, AnItemCallbackKillingItsSequenceStopsIt) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 0.5f))
      .AppendCallback([&] { s.Kill(); })
      .Append(Linear(m_Y, 10.0f, 0.5f))
      .OnComplete(Record("complete"));
  // One step spans the whole sequence, so the kill at 0.5 has to stop the walk through the
  // remaining items within the same update.
  Step(m_Manager, 1.0f);
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_FLOAT_EQ(m_Y, 0.0f);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompleteRunsTheRemainingCallbacksAndEndless) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 1.0f)).AppendCallback(Record("credited")).OnComplete(Record("done"));
  Step(m_Manager, 0.25f);
  s.Complete();
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_EQ(m_Log, (std::vector<std::string>{"credited", "done"}));

  Sequence endless = m_Manager.CreateSequence();
  endless.Append(Linear(m_Y, 10.0f, 1.0f)).SetLoops(-1).OnComplete(Record("never"));
  Step(m_Manager, 1.5f);
  Tween general = endless;  // any handle can be kept as a Tween
  // An endless sequence has no end to jump to, so Kill(true) leaves y at 5, halfway through the
  // second loop, and runs no OnComplete.
  general.Kill(true);
  EXPECT_FLOAT_EQ(m_Y, 5.0f);
  EXPECT_FALSE(endless.IsActive());
  EXPECT_EQ(m_Log.size(), 2u);
}

TEST_F(SequenceTest, ASequenceDelayIsPlayedOnce) {
  Sequence s = m_Manager.CreateSequence();
  s.Append(Linear(m_X, 10.0f, 1.0f)).SetDelay(1.0f).SetLoops(2);
  Step(m_Manager, 1.5f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  // At 2.5 s the sequence has played 1.5 s, which is halfway through loop two. Were the delay
  // repeated for each loop, it would still be waiting here.
  Step(m_Manager, 1.0f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  EXPECT_EQ(s.CompletedLoops(), 1);
}

}  // namespace
}  // namespace Engine::Tweening
