// Scalar helpers: angle wrapping, interpolation clamps, rounding rules and the damped spring.
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Engine::Mathf;

TEST(MathfTest, DeltaAngleIsTheShortestSignedDifference) {
  struct Case {
    float current, target, expected;
  };
  // Results lie above -180 and up to +180, and exactly half a turn counts as +180 in either
  // direction. One degree more flips the sign: 0 to 181 is -179. Several turns are removed as
  // well: 1000 to -1000 is -2000, plus 6 * 360 = 160.
  const std::vector<Case> cases = {
      {350, 10, 20},  {10, 350, -20}, {0, 180, 180},      {180, 0, 180}, {0, -180, 180},
      {0, 181, -179}, {0, 179, 179},  {720, 30, 30},      {-30, 30, 60}, {45, 45, 0},
      {0, 540, 180},  {90, -270, 0},  {1000, -1000, 160},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-3f)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, LerpAngleAndMoveTowardsAngleGoTheShortWay) {
  // Halfway along the 20 degree path from 350 is 360. Repeat folds this to 0, so the check does
  // not depend on which equivalent angle is returned.
  EXPECT_NEAR(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360), 0.0f, 1e-4f);
  // The short way from 10 to 350 is -20, so a quarter of it gives 10 - 5 = 5.
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.25f), 5.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2.0f), 90.0f, 1e-4f);  // t clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f, 1e-4f);
  // Arriving returns the target itself, not an equivalent angle.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(MathfTest, InverseLerpClampsAndHandlesEqualEnds) {
  struct Case {
    float a, b, value, expected;
  };
  // Reversed ends work through the signs: (2 - 10) / (0 - 10) = 0.8. Equal ends would divide by
  // zero, so the result is defined as 0 even for a value far outside, such as 100 in 3..3.
  const std::vector<Case> cases = {
      {0, 10, 5, 0.5f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {10, 0, 2, 0.8f},
      {10, 0, 20, 0},   {3, 3, 3, 0},   {3, 3, 100, 0}, {-4, 4, 0, 0.5f},
  };
  for (const Case& c : cases) {
    const float t = Mathf::InverseLerp(c.a, c.b, c.value);
    EXPECT_FALSE(std::isnan(t));
    EXPECT_FLOAT_EQ(t, c.expected) << c.a << ".." << c.b << " at " << c.value;
  }
}

TEST(MathfTest, LerpClampsTButLerpUnclampedDoesNot) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, 3.0f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
  // Three times the span of 2 added to the start: 2 + 3 * 2 = 8.
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 3.0f), 8.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, -1.0f), 0.0f);
}

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  };
  // Ties go to the even number, so 2.5 gives 2 but 3.5 gives 4. At 8388609 floats are spaced 1
  // apart, so adding 0.5 and flooring would round the sum to 8388610 and return the wrong integer.
  const std::vector<Case> cases = {
      {2.5f, 2}, {3.5f, 4},          {-2.5f, -2},           {-3.5f, -4},  {0.5f, 0},
      {1.5f, 2}, {-0.5f, 0},         {2.4999f, 2},          {2.5001f, 3}, {-1.2f, -1},
      {7.0f, 7}, {1e9f, 1000000000}, {8388609.0f, 8388609},  // odd integers beyond 2^23 stay
                                                             // themselves
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    // Round may give negative zero for -0.5, which still compares equal to 0.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
  }
  // Equality cannot tell 0 from -0, so the sign bit is read to make sure a small positive value
  // does not turn into negative zero.
  EXPECT_FALSE(std::signbit(Mathf::Round(0.25f)));
}

TEST(MathfTest, FloorAndCeilToIntAndSaturation) {
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::FloorToInt(1.99f), 1);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
  // Out-of-range and NaN inputs have a defined result instead of undefined behaviour.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Converting a float that int cannot hold is undefined in C++, so the limits have to be applied
  // before the cast. NaN has no nearest limit and becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), kMax);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), kMin);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), kMax);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, RepeatAndPingPongWrap) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat has the period length, PingPong twice that. With length 3, t = 4 repeats to 1 but is on
  // its way back in PingPong, at 6 - 4 = 2. Negative t wraps upwards: -7 + 9 = 2 for Repeat, and
  // -7 + 12 = 5 folds back to 1 for PingPong.
  const std::vector<Case> cases = {
      {0, 3, 0, 0},  {1, 3, 1, 1},          {3, 3, 0, 3},  {4, 3, 1, 2},
      {-1, 3, 2, 1}, {6.5f, 3, 0.5f, 0.5f}, {-7, 3, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
  }
  // Just below a multiple, rounding must not produce the length itself.
  EXPECT_LT(Mathf::Repeat(-1e-8f, 360), 360.0f);
  // A zero length would divide by zero; the result is 0 instead of NaN.
  EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);
}

TEST(MathfTest, ClampSignAndSmoothStep) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(2, 0, 3), 2);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  // Zero counts as positive, so the result can be used as a factor without wiping out the other
  // operand.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 0.5f), 15.0f);
  // The curve is 3t^2 - 2t^3: for t = 0.25 that is 0.1875 - 0.03125 = 0.15625 of the span of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 0.25f), 10.0f + 10.0f * 0.15625f);
  EXPECT_EQ(Mathf::SmoothStep(10, 20, 2.0f), 20.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  // The step is given as a positive amount; the direction comes from where the target lies.
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithATinyFloor) {
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  // The allowed gap grows with the operands: 0.5 at a million is a relative 5e-7 and passes, while
  // 0.00001 at 1 is a relative 1e-5 and fails.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  // Near zero the relative part vanishes and the floor decides, and it has to be smaller than
  // 1e-10.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-10f));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershootAndRespectsLimits) {
  float value = 0;
  float velocity = 0;
  float previous = value;
  // 180 frames of 1/60 s make 3 seconds, six times the smoothing time of 0.5, which is enough to
  // settle within 0.01. SmoothDamp updates velocity through the reference, so the same variable
  // must be handed back each frame.
  for (int frame = 0; frame < 180; ++frame) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
    // Together these two checks ask for a rise that never turns back or passes the target. ASSERT
    // stops at the first bad frame instead of reporting the ones after it.
    ASSERT_GE(value, previous) << "frame " << frame;
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 0.01f);

  float limited = 0;
  float v = 0;
  // The target is far away, so the speed limit decides: 5 per second for 0.1 s allows a move of at
  // most 0.5.
  limited = Mathf::SmoothDamp(limited, 1000, v, 0.1f, 5, 0.1f);
  EXPECT_LE(limited, 5.0f * 0.1f + 1e-4f);

  float fv = 2;
  // With no time elapsed neither the value nor the velocity may change. A velocity computed as
  // distance over time would be 0 / 0 here.
  EXPECT_EQ(Mathf::SmoothDamp(3, 10, fv, 0.5f, Mathf::Infinity, 0), 3.0f);
  EXPECT_EQ(fv, 2.0f);
}

}  // namespace
