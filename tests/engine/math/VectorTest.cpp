// Vector2, Vector3, Vector4 and Vector2Int: directions, interpolation, angles and projections.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

TEST(VectorTest, NormalizedIsUnitOrZeroForTinyVectors) {
  // Small, ordinary and large lengths must all come out as one; the second vector is only about
  // 0.002 long, yet still above the length treated as zero.
  for (const Vector3 v : {Vector3{3, 4, 0}, Vector3{-1e-3f, 2e-3f, 0}, Vector3{1e6f, 1, -1e6f}}) {
    EXPECT_NEAR(v.normalized().magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Angle(v, v.normalized()), 0.0f, 1e-3f);
  }
  // A length of 1e-6 gives exactly zero rather than a direction made of rounding noise, so callers
  // get a zero vector back and never a NaN.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
  EXPECT_TRUE(Near(Vector2(0, -5).normalized(), Vector2::down()));
  EXPECT_TRUE(Near(Vector4(0, 0, 2, 0).normalized(), Vector4(0, 0, 1, 0)));

  Vector3 v{0, 0, 9};
  // Normalize changes the vector in place, whereas normalized() returns a copy.
  v.Normalize();
  EXPECT_EQ(v, Vector3::forward());
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates) {
  const Vector3 a{0, 10, -2};
  const Vector3 b{4, 20, 2};
  // A quarter of the way from a: 0 + 4 * 0.25 = 1, 10 + 10 * 0.25 = 12.5 and -2 + 4 * 0.25 = -1.
  EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(1, 12.5f, -1));
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  // Half a span past b: 4 + 2 = 6, 20 + 5 = 25 and 2 + 2 = 4.
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(6, 25, 4));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 2.0f), Vector2(2, 4));
  EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {2, 4}, -0.5f), Vector2(-1, -2));
}

TEST(VectorTest, MoveTowardsStepsWithoutOvershooting) {
  struct Case {
    Vector3 current, target;
    float maxDelta;
    Vector3 expected;
  };
  // The step is measured along the straight line, not on each axis: {0, 6, 8} is 10 away, so a
  // step of 5 covers half of it and gives {0, 3, 4}. In the second case the target is 5 away and
  // the step 10, so the result is the target itself.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
      {{0, 0, 0}, {3, 4, 0}, 10, {3, 4, 0}},  // arrives exactly
      {{1, 1, 1}, {1, 1, 1}, 5, {1, 1, 1}},   // already there: no division by zero
      {{0, 0, 0}, {0, 6, 8}, 5, {0, 3, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
  }
  EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, -10}, 4), {0, -4}));
  EXPECT_EQ(Vector2::MoveTowards({2, 2}, {2, 2}, 1), Vector2(2, 2));
}

TEST(VectorTest, ClampMagnitudeOnlyShortensLongVectors) {
  // A length of 50 cut to 5 scales each component by 0.1, which keeps the direction.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
  // The length is 3, under the limit of 5, so the vector must come back unchanged and is compared
  // exactly.
  EXPECT_EQ(Vector3::ClampMagnitude({1, 2, 2}, 5), Vector3(1, 2, 2));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude({-6, 8}, 1), {-0.6f, 0.8f}));
}

TEST(VectorTest, AnglesAreUnsignedDegreesAndSignedAnglesFollowTheRotation) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  // The nearly parallel pair is 1e-4 radians apart. The cosine of that differs from 1 by about
  // 5e-9, which a float cannot hold, so an arc cosine of the dot product would give 0 here. The
  // zero vector has no direction, and its angle is defined as 0.
  const std::vector<Case> cases = {
      {Vector3::forward(), Vector3::right(), 90},
      {Vector3::forward(), Vector3::back(), 180},
      {{1, 0, 0}, {1, 1, 0}, 45},
      {{2, 0, 0}, {5, 0, 0}, 0},
      {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057295779f},  // nearly parallel stays accurate
      {Vector3::zero(), Vector3::up(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MathTest::Str(c.from) + " " + MathTest::Str(c.to));
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-5f);
  }
  // A positive signed angle about an axis is the turn AngleAxis makes about it.
  const Vector3 axis{0.2f, 1, -0.3f};
  // The cross product is perpendicular to the axis, so a turn about the axis moves this vector by
  // the full angle. The axis is deliberately left at a length other than one, which neither
  // AngleAxis nor SignedAngle may let affect the result.
  const Vector3 from = Vector3::Cross(axis, Vector3::right());
  // The angles stay inside -180 to 180, where a signed angle is unambiguous.
  for (float degrees : {-170.0f, -30.0f, 10.0f, 120.0f}) {
    const Vector3 to = Engine::Quaternion::AngleAxis(degrees, axis) * from;
    EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), degrees, 1e-3f);
  }
  EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f, 1e-5f);
  // Counterclockwise is positive with y up, so swapping the arguments flips the sign.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-5f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-5f);
}

TEST(VectorTest, ProjectSplitsAVectorIntoAlongAndAcrossParts) {
  const Vector3 v{3, 4, 5};
  const Vector3 n{0, 2, 0};
  // n has length 2, which must not scale the result: the dot product 8 over the squared length 4
  // is 2, and 2 * n is {0, 4, 0}.
  EXPECT_TRUE(Near(Vector3::Project(v, n), {0, 4, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, n), {3, 0, 5}));
  const Vector3 skew{1, 1, 0};
  // The two parts add up to v: {3.5, 3.5, 0} along skew and {-0.5, 0.5, 5} across it.
  EXPECT_TRUE(Near(Vector3::Project(v, skew) + Vector3::ProjectOnPlane(v, skew), v));
  EXPECT_NEAR(Vector3::Dot(Vector3::ProjectOnPlane(v, skew), skew), 0.0f, 1e-5f);
  // A zero direction would mean dividing by a squared length of zero, so the projection is defined
  // as zero.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(VectorTest, MinMaxAreComponentWise) {
  EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, -1, -2}), Vector3(1, -1, -2));
  EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, -1, -2}), Vector3(3, 5, -2));
  EXPECT_EQ(Vector2::Min({1, 5}, {3, -1}), Vector2(1, -1));
  EXPECT_EQ(Vector4::Max({1, 5, 0, 9}, {3, -1, 0, 10}), Vector4(3, 5, 0, 10));
}

TEST(VectorTest, SmoothDampReachesTheTargetWithoutOvershooting) {
  Vector3 position{0, 0, 0};
  // SmoothDamp reads and updates this on each call, so the same variable has to be passed from
  // frame to frame.
  Vector3 velocity;
  const Vector3 target{10, -5, 2};
  float lastDistance = Vector3::Distance(position, target);
  // 120 frames of 1/60 s make 2 s, several times the smoothing time of 0.3 s.
  for (int frame = 0; frame < 120; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Engine::Mathf::Infinity,
                                   1.0f / 60.0f);
    const float distance = Vector3::Distance(position, target);
    // The distance may never grow, which is how passing the target would show up; the small slack
    // is for rounding.
    ASSERT_LE(distance, lastDistance + 1e-5f) << "frame " << frame;
    lastDistance = distance;
  }
  EXPECT_TRUE(Near(position, target, 0.05f));
  // The speed limit bounds the whole displacement, not each axis.
  Vector3 v2;
  // A speed of 2 for 0.1 s allows 0.2 in total. Limiting x and y separately would let the diagonal
  // reach about 0.28.
  const Vector3 step = Vector3::SmoothDamp({0, 0, 0}, {100, 100, 0}, v2, 0.1f, 2, 0.1f);
  EXPECT_LE(step.magnitude(), 2.0f * 0.1f * 1.0001f + 1e-5f);
  // A zero time step changes nothing.
  Vector3 v3{1, 2, 3};
  // Compared exactly, so a division by the zero time step that produced a NaN would fail here.
  EXPECT_EQ(Vector3::SmoothDamp({4, 4, 4}, target, v3, 0.3f, 100, 0), Vector3(4, 4, 4));
  EXPECT_EQ(v3, Vector3(1, 2, 3));
}

TEST(VectorTest, ConversionsBetweenDimensions) {
  // The plain initialisation compiles only while the conversion from Vector2 is implicit; z
  // becomes 0.
  const Vector3 lifted = Vector2{1, 2};
  EXPECT_EQ(lifted, Vector3(1, 2, 0));
  EXPECT_EQ(Vector3(Vector2{1, 2}, 5), Vector3(1, 2, 5));
  EXPECT_EQ(Vector3(4, 5, 6).xy(), Vector2(4, 5));
  EXPECT_EQ(Vector4(Vector3{1, 2, 3}, 1).xyz(), Vector3(1, 2, 3));
}

TEST(VectorTest, Vector2IntArithmeticAndRounding) {
  const Vector2Int a{3, -4};
  EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
  EXPECT_EQ(a - Vector2Int::one(), Vector2Int(2, -5));
  EXPECT_EQ(a * 2, Vector2Int(6, -8));
  EXPECT_EQ(2 * a, Vector2Int(6, -8));
  EXPECT_EQ(a * Vector2Int(2, 3), Vector2Int(6, -12));
  // Integer division truncates towards zero, so -7 / 2 is -3 and not -4.
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
  EXPECT_EQ(-a, Vector2Int(-3, 4));
  EXPECT_EQ(a.sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
  EXPECT_EQ(Vector2Int::Min(a, {0, 0}), Vector2Int(0, -4));
  EXPECT_EQ(Vector2Int::Max(a, {0, 0}), Vector2Int(3, 0));
  EXPECT_EQ(a.ToVector2(), Vector2(3, -4));
  Vector2Int c{10, -10};
  // Clamp works in place and on each axis: 10 drops to 5 and -10 rises to 0.
  c.Clamp({0, 0}, {5, 5});
  EXPECT_EQ(c, Vector2Int(5, 0));
  EXPECT_EQ(Vector2Int::FloorToInt({1.7f, -1.2f}), Vector2Int(1, -2));
  EXPECT_EQ(Vector2Int::CeilToInt({1.2f, -1.7f}), Vector2Int(2, -1));
  // Halves go to the even neighbour: 2.5 becomes 2, not 3, and -3.5 becomes -4.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -3.5f}), Vector2Int(2, -4));
}

}  // namespace
