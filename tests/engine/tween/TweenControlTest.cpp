// Goto, play controls, completion, the order of callbacks and the time queries of one tween.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

using Testing::Step;

// Exercises a single tween through its handle: jumping in time, pausing, rewinding, completing and
// asking for times. Most tests build their tween with Make, whose linear course from 0 to 10 in
// one second lets positions be read straight from the elapsed time. The start value is captured
// when the tween starts, not when it is created, so tests may set m_X in between. A tween that
// completes is killed unless auto-kill is turned off, which the tests that reuse a finished tween
// do.
class TweenControl : public ::testing::Test {
 protected:
  // x: 0 -> 10 over 1 s, Linear, half a second of delay.
  Tween Make(int loops = 1, LoopType type = LoopType::Restart) {
    return m_Manager.To(&m_X, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(loops, type);
  }

  TweenManager m_Manager;
  float m_X = 0.0f;
  std::vector<std::string> m_Log;
};

// The seconds count played time over all loops, without the delay. A position exactly on a loop
// boundary belongs to the loop that ends there, so even a finished run of two loops reports one
// completed loop.
struct GotoCase {
  int loops;
  LoopType type;
  float seconds;
  float x;
  int completedLoops;
  bool complete;
};

TEST_F(TweenControl, GotoIncludesLoopsSkipsTheDelayAndClamps) {
  // Yoyo at 1.25 is a quarter of the way back, so x is 7.5. Incremental at 2.5 has added 10 for
  // each of two finished loops and is halfway through the third: 20 + 5 = 25.
  const GotoCase cases[] = {
      {2, LoopType::Restart, 0.25f, 2.5f, 0, false},
      {2, LoopType::Restart, 1.0f, 10.0f, 0, false},  // a boundary shows the loop it ends
      {2, LoopType::Restart, 1.25f, 2.5f, 1, false},
      {2, LoopType::Restart, -3.0f, 0.0f, 0, false},
      {2, LoopType::Restart, 7.0f, 10.0f, 1, true},
      {2, LoopType::Yoyo, 1.25f, 7.5f, 1, false},
      {2, LoopType::Yoyo, 2.0f, 0.0f, 1, true},
      {3, LoopType::Incremental, 2.5f, 25.0f, 2, false},
      {-1, LoopType::Restart, 5.25f, 2.5f, 5, false},
  };
  for (const GotoCase& c : cases) {
    m_X = 0.0f;
    // Without this the cases that reach the end would kill the tween before its state can be
    // queried; each one is killed by hand instead.
    Tween t = Make(c.loops, c.type).SetAutoKill(false);
    t.Goto(c.seconds);
    const std::string label =
        "Goto(" + std::to_string(c.seconds) + ") loops " + std::to_string(c.loops);
    EXPECT_NEAR(m_X, c.x, 1e-5) << label;
    EXPECT_EQ(t.CompletedLoops(), c.completedLoops) << label;
    EXPECT_EQ(t.IsComplete(), c.complete) << label;
    EXPECT_FALSE(t.IsPlaying()) << label << ": Goto without andPlay leaves the tween paused";
    t.Kill();
  }
}

TEST_F(TweenControl, GotoWithAndPlayKeepsPlayingPastTheSkippedDelay) {
  Tween t = Make();
  m_X = 4.0f;  // the start is read when Goto starts the tween
  t.Goto(0.5f, true);
  // The course now runs from 4 to 10, so half of it gives 7 and three quarters give 8.5.
  EXPECT_FLOAT_EQ(m_X, 7.0f);
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 8.5f) << "no delay after Goto";
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenControl, GotoOntoTheEndCompletesOnceAndAutoKills) {
  int completed = 0;
  Tween t = Make(2).OnComplete([&] { ++completed; });
  t.Goto(2.0f);
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());

  Tween kept = Make().SetAutoKill(false).OnComplete([&] { ++completed; });
  kept.Goto(1.0f);
  // The target is clamped to the end, where the tween already stands. The counter holds one
  // completion from each of the two tweens.
  kept.Goto(5.0f);
  EXPECT_EQ(completed, 2) << "landing on the end again does not complete again";
  EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenControl, PausePlayAndToggle) {
  Tween t = Make().SetDelay(0.0f);
  Step(m_Manager, 0.25f);
  t.Pause();
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 2.5f);
  EXPECT_FALSE(t.IsPlaying());
  t.TogglePause();
  // Paused time is not made up later: x goes on from 2.5 to 5, as only 0.5 s has been played.
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  t.TogglePause();
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  t.Play();
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 7.5f);
}

TEST_F(TweenControl, RewindAndRestartReplayFromTheCapturedStart) {
  int starts = 0;
  m_X = 2.0f;
  Tween t = Make().SetAutoKill(false).OnStart([&] { ++starts; });
  Step(m_Manager, 0.5f);  // delay done, starts at x = 2
  Step(m_Manager, 0.5f);  // x = 6
  EXPECT_FLOAT_EQ(m_X, 6.0f);
  t.Rewind();
  EXPECT_FLOAT_EQ(m_X, 2.0f);
  EXPECT_FALSE(t.IsPlaying());
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 2.0f) << "rewound tweens are paused";
  t.Play();
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 2.0f) << "the delay runs again";
  // 0.75 s after Play, 0.5 s has gone to the delay and 0.25 s to playing: 2 + 8 * 0.25 = 4.
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 4.0f);
  Step(m_Manager, 2.0f);
  EXPECT_TRUE(t.IsComplete());
  t.Play();
  EXPECT_FALSE(t.IsPlaying()) << "a complete tween plays again only through Restart";
  // Restart also revives a completed tween, which Play does not, and it reuses the captured start
  // of 2.
  t.Restart(false);
  Step(m_Manager, 0.25f);
  EXPECT_FLOAT_EQ(m_X, 4.0f) << "Restart(false) skips the delay";
  EXPECT_EQ(starts, 1) << "OnStart runs once per tween";
}

TEST_F(TweenControl, CallbacksOfOneLongStepComeInOrder) {
  Make(2)
      .OnStart([&] { m_Log.push_back("start"); })
      .OnUpdate([&] { m_Log.push_back("update"); })
      .OnStepComplete([&] { m_Log.push_back("step"); })
      .OnComplete([&] { m_Log.push_back("complete"); })
      .OnKill([&] { m_Log.push_back("kill"); });
  Step(m_Manager, 0.25f);
  EXPECT_TRUE(m_Log.empty()) << "nothing runs during the delay";
  // This step finishes the delay and both loops. OnUpdate runs once for the whole step, while
  // OnStepComplete runs once for each loop crossed.
  Step(m_Manager, 10.0f);
  const std::vector<std::string> expected = {"start", "update", "step", "step", "complete", "kill"};
  EXPECT_EQ(m_Log, expected);
}

TEST_F(TweenControl, CompleteRunsTheRestAtOnce) {
  int steps = 0;
  int completed = 0;
  int started = 0;
  Tween t = Make(3, LoopType::Yoyo)
                .OnStart([&] { ++started; })
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completed; });
  t.Complete();  // still in its delay: starts, then runs to the end
  // With an odd number of yoyo loops the last one runs forwards, so the end is 10 and not 0.
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, CompletingAnEndlessTweenKillsItWhereItStands) {
  for (const bool throughKill : {false, true}) {
    m_X = 0.0f;
    int completed = 0;
    int killed = 0;
    Tween t = Make(-1).SetDelay(0.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    // 1.25 s is a quarter into the second loop. Both ways of completing must leave x there and run
    // OnKill but not OnComplete.
    Step(m_Manager, 1.25f);
    if (throughKill) {
      t.Kill(true);
    } else {
      t.Complete();
    }
    EXPECT_FLOAT_EQ(m_X, 2.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenControl, TimeQueries) {
  Tween t = Make(3).SetDelay(0.0f);
  EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
  EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
  Step(m_Manager, 1.5f);
  // By default the queries span all loops, 1.5 of 3 s; with false they cover the current loop
  // only, 0.5 of 1 s. Both percentages come to 0.5.
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(false), 0.5f);
  EXPECT_EQ(t.Loops(), 3);
  EXPECT_EQ(t.CompletedLoops(), 1);

  Tween endless = Make(-1);
  EXPECT_TRUE(std::isinf(endless.Duration()));
  EXPECT_EQ(Make(0).Loops(), 1) << "0 loops means one";
  EXPECT_FLOAT_EQ(Make().Delay(), 0.5f);
}

TEST_F(TweenControl, DefaultEaseIsOutQuad) {
  m_Manager.To(&m_X, 10.0f, 1.0f);
  Step(m_Manager, 0.5f);
  // OutQuad gives 1 - 0.5 * 0.5 = 0.75 at half time, where a linear tween would show 5.
  EXPECT_FLOAT_EQ(m_X, 7.5f);
}

TEST_F(TweenControl, ZeroDurationCompletesOnTheFirstUpdate) {
  int completed = 0;
  // Endless loops of no length would never get anywhere, so such a tween completes once in spite
  // of SetLoops(-1), even on a step of zero seconds.
  Tween t = m_Manager.To(&m_X, 10.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completed; });
  Step(m_Manager, 0.0f);
  EXPECT_FLOAT_EQ(m_X, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, ALongFrameOverATinyEndlessLoopDoesNotStall) {
  int steps = 0;
  m_Manager.To(&m_X, 10.0f, 1e-3f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] {
    ++steps;
  });
  // 1.0005 s holds 1000 loops of a millisecond and half of another, hence x near 5. The tolerances
  // allow for float rounding, which could move the count by one.
  Step(m_Manager, 1.0005f);
  EXPECT_NEAR(steps, 1000, 1);
  EXPECT_NEAR(m_X, 5.0f, 0.5f);
}

}  // namespace
}  // namespace Engine::Tweening
