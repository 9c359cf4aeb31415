// What tweens write: start capture, relative and From values, the value types and accessors,
// rotations the shortest way, jumps, custom curves, and which pass and clock move a tween.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/EulerAngles.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

using Testing::Step;

// Gives each test its own manager and collects warnings while it runs, so tests of refused calls
// can count them.
class TweenValues : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink([this](LogLevel level, std::string_view message) {
      // Stored as a std::string, because the view need not outlive this call.
      if (level == LogLevel::Warning) m_Warnings.emplace_back(message);
    });
  }
  // The sink captures `this`, so it has to go before the fixture is destroyed.
  void TearDown() override { Log::ResetForTests(); }

  TweenManager m_Manager;
  float m_X = 0.0f;
  std::vector<std::string> m_Warnings;
};

// The first step uses up the delay, the second plays half the course from 4: 4 + (10 - 4) * 0.5 =
// 7. A start read at creation, 0, would give 5.
TEST_F(TweenValues, TheStartIsReadWhenTheDelayEnds) {
  m_Manager.To(&m_X, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  m_X = 4.0f;  // moved by someone else during the delay
  Step(m_Manager, 0.5f);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 7.0f);
}

// The offset is added to the value found when the delay ends: 6 + 10 = 16, where the value at
// creation would give 15. The ease does not matter, since only the end is checked.
TEST_F(TweenValues, RelativeEndIsAnOffsetFromTheStart) {
  m_X = 5.0f;
  m_Manager.To(&m_X, 10.0f, 1.0f).SetRelative().SetDelay(0.25f);
  m_X = 6.0f;
  Step(m_Manager, 0.25f);
  Step(m_Manager, 1.0f);
  EXPECT_FLOAT_EQ(m_X, 16.0f);
}

// Each loop adds the first loop's change, here +1 on x and +1 on y. At 2.5 s x is 1 + 2 + 0.5 =
// 3.5.
TEST_F(TweenValues, IncrementalLoopsGrowVectorsToo) {
  Vector3 p{1.0f, 0.0f, 0.0f};
  m_Manager.To(&p, Vector3{2.0f, 1.0f, 0.0f}, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Incremental);
  Step(m_Manager, 2.5f);
  EXPECT_FLOAT_EQ(p.x, 3.5f);
  EXPECT_FLOAT_EQ(p.y, 2.5f);
  // Goes half a second past the end at 3 s; the value stops at the end of the third loop.
  Step(m_Manager, 1.0f);
  EXPECT_FLOAT_EQ(p.x, 4.0f);
  EXPECT_FLOAT_EQ(p.y, 3.0f);
}

TEST_F(TweenValues, FromAnExplicitValue) {
  m_X = 3.0f;
  m_Manager.To(&m_X, 10.0f, 1.0f).SetEase(Ease::Linear).From(20.0f);
  EXPECT_FLOAT_EQ(m_X, 20.0f) << "set immediately";
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 15.0f);

  float y = 3.0f;
  // With false the value is left alone until the delay is over. The single step of 1.5 s below
  // covers the 1 s delay and passes the remaining 0.5 s on to the tween, giving 5.
  m_Manager.To(&y, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).From(0.0f, false);
  EXPECT_FLOAT_EQ(y, 3.0f) << "not set until the tween starts";
  Step(m_Manager, 1.5f);
  EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST_F(TweenValues, FromPlaysFromTheGivenValueBackToTheCurrentOne) {
  m_X = 4.0f;
  // Without a value, From swaps the ends: the target 0 becomes the start, written at once, and the
  // current 4 becomes the end.
  m_Manager.To(&m_X, 0.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 2.0f);
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 4.0f);

  float y = 4.0f;
  m_Manager.To(&y, 1.0f, 1.0f).SetEase(Ease::Linear).From(true);
  EXPECT_FLOAT_EQ(y, 5.0f) << "relative: the current value plus the given one";
}

TEST_F(TweenValues, FromRejectsTheWrongTypeAndStartedTweens) {
  Tween t = m_Manager.To(&m_X, 10.0f, 1.0f).SetEase(Ease::Linear);
  // A refused From changes nothing: m_X stays 0 and the tween still runs from 0 to 10, reaching 5
  // at half time.
  t.From(Vector3{1.0f, 2.0f, 3.0f});
  EXPECT_FLOAT_EQ(m_X, 0.0f);
  Step(m_Manager, 0.5f);
  // The tween has started by now, so this call is refused too; otherwise m_X would jump to 8. Each
  // refusal logs one warning, hence two in all.
  t.From(8.0f);
  EXPECT_FLOAT_EQ(m_X, 5.0f);
  EXPECT_EQ(m_Warnings.size(), 2u);
}

// Covers three ways to reach a value: functions with a context pointer, a getter and setter pair,
// and a plain pointer. Halfway values are exact in binary, so == will do. The colour's alpha reads
// 0.5 because it starts at 1 and goes to 0.
TEST_F(TweenValues, EveryValueTypeThroughEveryAccessor) {
  struct Holder {
    Vector2 v2;
    Color color;
  } holder;
  Vector3 v3;
  float viaFunctions = 0.0f;
  m_Manager
      .To(TweenAccessor<Vector2>([](void* c) { return static_cast<Holder*>(c)->v2; },
                                 [](void* c, Vector2 v) { static_cast<Holder*>(c)->v2 = v; },
                                 &holder),
          Vector2{2.0f, -2.0f}, 1.0f)
      .SetEase(Ease::Linear);
  m_Manager.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{1.0f, 2.0f, 3.0f}, 1.0f)
      .SetEase(Ease::Linear);
  m_Manager.To(&holder.color, Color{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  m_Manager.To([&] { return viaFunctions; }, [&](float v) { viaFunctions = v; }, 8.0f, 1.0f)
      .SetEase(Ease::Linear);
  Step(m_Manager, 0.5f);
  EXPECT_EQ(holder.v2, (Vector2{1.0f, -1.0f}));
  EXPECT_EQ(v3, (Vector3{0.5f, 1.0f, 1.5f}));
  EXPECT_EQ(holder.color, (Color{0.5f, 0.25f, 0.0f, 0.5f}));
  EXPECT_FLOAT_EQ(viaFunctions, 4.0f);
}

// A null pointer and an empty getter each give an inactive handle and one warning, and the manager
// registers nothing.
TEST_F(TweenValues, ATweenWithoutAWritableValueIsNeverCreated) {
  Tween t = m_Manager.To(static_cast<float*>(nullptr), 1.0f, 1.0f);
  Tween u = m_Manager.To(
      std::function<float()>{}, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(u.IsActive());
  EXPECT_EQ(m_Manager.ActiveCount(), 0);
  EXPECT_EQ(m_Warnings.size(), 2u);
}

TEST(EulerAnglesDelta, TakesTheShortestTurn) {
  struct Case {
    float from, to, delta;
  };
  // Whole turns are dropped: 350 to 10 is -340 + 360 = 20, and 720 to 45 is -675 + 720 = 45. A
  // half turn comes out positive in either direction, as 90 to -90 gives 180 and not -180.
  const Case cases[] = {{350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},   {0.0f, 180.0f, 180.0f},
                        {90.0f, -90.0f, 180.0f}, {-170.0f, 170.0f, -20.0f}, {720.0f, 45.0f, 45.0f},
                        {30.0f, 30.0f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(EulerAngles::DeltaAngle(c.from, c.to), c.delta, 1e-4) << c.from << " -> " << c.to;
  }
}

TEST_F(TweenValues, RotationsTurnTheShortestWayPerAxisUnlessRelative) {
  Vector3 euler{350.0f, 10.0f, 90.0f};
  // The value itself is not wrapped. x turns +20 from 350 and passes 360 halfway on its way to
  // 370, y turns -20 from 10 to 0, and z turns -90 from 90 to 45.
  m_Manager.RotateTo(&euler, Vector3{10.0f, 350.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Step(m_Manager, 0.5f);
  EXPECT_NEAR(euler.x, 360.0f, 1e-4);
  EXPECT_NEAR(euler.y, 0.0f, 1e-4);
  EXPECT_NEAR(euler.z, 45.0f, 1e-4);

  Vector3 spin{0.0f, 0.0f, 0.0f};
  // Relative keeps the offset as given; the shortest turn to 360 would be 0 and nothing would
  // move.
  m_Manager.RotateTo(&spin, Vector3{0.0f, 360.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetRelative();
  Step(m_Manager, 0.5f);
  EXPECT_NEAR(spin.y, 180.0f, 1e-4) << "a relative 360 is a full turn";
}

// Expected y is the start height, plus the arc, plus the eased share of the 2-unit rise. For
// OutQuad at p = 0.25 that share is 1 - 0.75 * 0.75 = 0.4375. x and z stay linear whatever the
// ease. Two jumps split the course in half, so the first peaks at p = 0.25, while a single one
// peaks at 0.5.
TEST_F(TweenValues, JumpArcsOverALinearPath) {
  struct Case {
    Ease ease;
    int jumps;
    float p;
    Vector3 expected;
  };
  // start (0, 1, 0) -> end (10, 3, 4), power 3.
  const Case cases[] = {
      {Ease::Linear, 2, 0.25f, {2.5f, 1.0f + 3.0f + 0.5f, 1.0f}},  // top of the first jump
      {Ease::Linear, 2, 0.5f, {5.0f, 1.0f + 0.0f + 1.0f, 2.0f}},   // between jumps
      {Ease::OutQuad, 2, 0.25f, {2.5f, 1.0f + 3.0f + 2.0f * 0.4375f, 1.0f}},
      {Ease::Linear, 0, 0.5f, {5.0f, 1.0f + 3.0f + 1.0f, 2.0f}},  // below 1 jump counts as 1
      {Ease::Linear, 2, 1.0f, {10.0f, 3.0f, 4.0f}},
  };
  for (const Case& c : cases) {
    Vector3 p{0.0f, 1.0f, 0.0f};
    Tween t = m_Manager.Jump(&p, Vector3{10.0f, 3.0f, 4.0f}, 3.0f, c.jumps, 2.0f).SetEase(c.ease);
    // The jump lasts 2 s, so progress p is reached after 2 * p seconds in one step.
    Step(m_Manager, 2.0f * c.p);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4) << "p=" << c.p << " jumps " << c.jumps;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4) << "p=" << c.p << " jumps " << c.jumps;
    EXPECT_NEAR(p.z, c.expected.z, 1e-4) << "p=" << c.p << " jumps " << c.jumps;
    // `p` ends with this round, and an unfinished tween would write to it on the next round's
    // step.
    t.Kill();
  }
}

TEST_F(TweenValues, ACustomCurve) {
  // The callable gets progress and returns the eased share: 0.5 cubed is 0.125, times 10 is 1.25.
  m_Manager.To(&m_X, 10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
  Step(m_Manager, 0.5f);
  EXPECT_FLOAT_EQ(m_X, 1.25f);
}

TEST_F(TweenValues, EachPassMovesOnlyItsTweensAndUnscaledOnesIgnoreTheTimeScale) {
  float normal = 0.0f;
  float late = 0.0f;
  float fixed = 0.0f;
  float unscaled = 0.0f;
  m_Manager.To(&normal, 10.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate with only a pass stays on scaled time; with only a bool, as for `unscaled`, it stays
  // in the Normal pass.
  m_Manager.To(&late, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdatePass::Late);
  m_Manager.To(&fixed, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdatePass::Fixed, true);
  m_Manager.To(&unscaled, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // Time scale 0: scaled time stands still, real time runs.
  m_Manager.Update(UpdatePass::Normal, 0.0f, 0.25f);
  EXPECT_FLOAT_EQ(normal, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 2.5f);
  EXPECT_FLOAT_EQ(late, 0.0f);
  EXPECT_FLOAT_EQ(fixed, 0.0f);
  // The two times differ so that the result tells which was used: scaled 0.5 gives 5, real 0.1
  // would give 1.
  m_Manager.Update(UpdatePass::Late, 0.5f, 0.1f);
  EXPECT_FLOAT_EQ(late, 5.0f);
  // The opposite case: scaled time is 0, so reaching 2 shows the Fixed tween took the real 0.2 s.
  m_Manager.Update(UpdatePass::Fixed, 0.0f, 0.2f);
  EXPECT_FLOAT_EQ(fixed, 2.0f);
  EXPECT_FLOAT_EQ(normal, 0.0f);
}

}  // namespace
}  // namespace Engine::Tweening
