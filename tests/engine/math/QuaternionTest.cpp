// Rotation conventions (left-handed, y-up, Euler order Z-X-Y), decomposition and interpolation.
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using MathTest::Near;

TEST(QuaternionTest, SingleAxisEulerTurnsMatchTheWorldAxes) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // Each axis is tested with two perpendicular vectors, because one vector alone would not show a
  // further twist around its own direction. The last row is a half turn.
  const std::vector<Case> cases = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // pitch down
      {{90, 0, 0}, Vector3::up(), Vector3::forward()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},  // roll
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MathTest::Str(c.euler));
    const Quaternion q = Quaternion::Euler(c.euler);
    EXPECT_TRUE(Near(q * c.input, c.expected));
    // Euler should return unit length directly. A drift here would scale rotated vectors or build
    // up through products.
    EXPECT_NEAR(q.magnitude(), 1.0f, 1e-6f);
  }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  const Quaternion qx = Quaternion::AngleAxis(30, Vector3::right());
  const Quaternion qy = Quaternion::AngleAxis(45, Vector3::up());
  const Quaternion qz = Quaternion::AngleAxis(60, Vector3::forward());
  const Quaternion q = Quaternion::Euler(30, 45, 60);
  // The right factor acts first, as with matrices, so this product rolls, then pitches, then yaws.
  EXPECT_TRUE(Near(q, qy * qx * qz));
  // Any other order is a different rotation, so the test above cannot pass by accident.
  EXPECT_FALSE(Near(q, qx * qy * qz, 1e-3f));
  EXPECT_FALSE(Near(q, qz * qx * qy, 1e-3f));

  const Vector3 v{0.3f, -1.2f, 2.0f};
  // Rotating the vector step by step from the inside out ties the product order to what happens to
  // a vector, not just to quaternion components.
  EXPECT_TRUE(Near(q * v, qy * (qx * (qz * v))));
}

TEST(QuaternionTest, EulerAnglesRoundTripAndStayInRange) {
  struct Case {
    Vector3 euler;
    // The canonical angles eulerAngles() should report; none where the decomposition is
    // ill-conditioned (within a hair of the gimbal), where only the rotation is compared.
    std::optional<Vector3> expected;
  };
  // Angles are reported in 0..360, so -30 comes back as 330 and 735 as 15. Pitch stays within 90
  // degrees of level: 120 becomes 180 - 120 = 60 with yaw and roll turned by 180.
  const std::vector<Case> cases = {
      {{0, 0, 0}, Vector3{0, 0, 0}},
      {{30, 45, 60}, Vector3{30, 45, 60}},
      {{10, 200, 300}, Vector3{10, 200, 300}},
      {{-30, -45, -60}, Vector3{330, 315, 300}},
      {{0, 720 + 15, 0}, Vector3{0, 15, 0}},
      {{120, 0, 0}, Vector3{60, 180, 180}},  // pitch beyond 90 flips yaw and roll
      {{180, 0, 0}, Vector3{0, 180, 180}},
      {{89, 20, 30}, Vector3{89, 20, 30}},
      {{-89, 20, 30}, Vector3{271, 20, 30}},
      {{89.99f, 20, 30}, std::nullopt},
      {{-89.99f, 20, 30}, std::nullopt},
      // Gimbal lock: at pitch +90 the yaw and roll axes coincide (net turn y - z), at -90 they
      // add up (y + z); the whole turn is reported as yaw.
      {{90, 30, 0}, Vector3{90, 30, 0}},
      {{90, 30, 20}, Vector3{90, 10, 0}},
      {{-90, 30, 20}, Vector3{270, 50, 0}},
      {{270, 45, 0}, Vector3{270, 45, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MathTest::Str(c.euler));
    const Quaternion q = Quaternion::Euler(c.euler);
    const Vector3 e = q.eulerAngles();
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      // The upper bound is strict. A tiny negative angle plus 360 can round to 360 itself, which
      // has to be reported as 0.
      EXPECT_LT(a, 360.0f);
    }
    // Different angles may describe one rotation, so this check holds for each case, including
    // those without expected angles.
    EXPECT_TRUE(Near(Quaternion::Euler(e), q, 1e-4f)) << "angles " << MathTest::Str(e);
    if (c.expected) {
      // Compared modulo 360, because an angle expected to be 0 may come back as 359.9999.
      EXPECT_TRUE(MathTest::AngleNear(e.x, c.expected->x, 1e-3f));
      EXPECT_TRUE(MathTest::AngleNear(e.y, c.expected->y, 1e-3f));
      EXPECT_TRUE(MathTest::AngleNear(e.z, c.expected->z, 1e-3f));
    }
  }
}

TEST(QuaternionTest, EulerAnglesRebuildEveryRotationOfAGrid) {
  // The pitches crowd around -90 and 90, where yaw and roll become hard to separate and the
  // decomposition has to switch to its gimbal lock form. 135 and 270 lie outside the range it
  // reports.
  const float pitches[] = {-90.0f, -89.999f, -89.9f,  -60.0f, -1.0f,  0.0f,
                           33.0f,  89.9f,    89.999f, 90.0f,  135.0f, 270.0f};
  for (float x : pitches) {
    for (float y = -180.0f; y <= 360.0f; y += 45.0f) {
      // Steps of 53 reach exactly 360 after ten additions and mostly avoid multiples of 45, so
      // roll and yaw rarely line up.
      for (float z = -170.0f; z <= 360.0f; z += 53.0f) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        // ASSERT ends the test at the first mismatch, as the grid has 12 * 13 * 11 = 1716
        // rotations.
        ASSERT_TRUE(Near(Quaternion::Euler(e), q, 1e-4f))
            << "euler " << x << ", " << y << ", " << z << " gave " << MathTest::Str(e);
      }
    }
  }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpInPlane) {
  struct Case {
    Vector3 forward, up;
  };
  // Several inputs are not unit length or have an up that is not perpendicular to forward, so
  // LookRotation has to normalise and straighten them itself.
  const std::vector<Case> cases = {
      {Vector3::forward(), Vector3::up()},    {Vector3::right(), Vector3::up()},
      {Vector3::back(), Vector3::up()},       {{1, 1, 1}, Vector3::up()},
      {{0.2f, -3, 0.5f}, Vector3::up()},      {{-2, 0.1f, -1}, {0.3f, 1, 0.2f}},
      {Vector3::forward(), Vector3::right()}, {{0, 0, 5}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MathTest::Str(c.forward) + " up " + MathTest::Str(c.up));
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    const Vector3 f = c.forward.normalized();
    EXPECT_TRUE(Near(q * Vector3::forward(), f));
    // Forward wins over up: the rotated up is the given one with its part along forward removed.
    // For forward (1, 1, 1) and up (0, 1, 0) that is (-1/3, 2/3, -1/3) before normalising.
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::ProjectOnPlane(c.up, f).normalized()));
    // Up cross forward gives right in this axis system. The opposite sign would mean a mirrored
    // basis.
    EXPECT_TRUE(Near(q * Vector3::right(), Vector3::Cross(q * Vector3::up(), f)));
  }
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // Down lies along the default up, which then says nothing about roll. The expected value fixes
  // the choice to a plain pitch of 90.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0)));
}

TEST(QuaternionTest, LookRotationRoundTripsARotationsAxes) {
  for (const Vector3 euler :
       {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{-80, 170, -20}, Vector3{10, 250, 179}}) {
    SCOPED_TRACE(MathTest::Str(euler));
    const Quaternion q = Quaternion::Euler(euler);
    // The forward and up axes describe a rotation completely, so nothing is lost. Near accepts the
    // result with either sign.
    EXPECT_TRUE(Near(Quaternion::LookRotation(q * Vector3::forward(), q * Vector3::up()), q));
  }
}

TEST(QuaternionTest, LookRotationDegenerateInputsStayValid) {
  // A zero vector has no direction to look in, so the answer is the identity, compared exactly.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Looking straight up with the default up: forward must still be honoured.
  for (const Vector3 f : {Vector3::up(), Vector3::down(), Vector3{0, 3, 0}}) {
    const Quaternion q = Quaternion::LookRotation(f);
    EXPECT_TRUE(Near(q * Vector3::forward(), f.normalized()));
    // Up parallel to forward makes their cross product zero. Without a substitute axis the length
    // would be NaN or wrong.
    EXPECT_NEAR(q.magnitude(), 1.0f, 1e-6f);
  }
}

TEST(QuaternionTest, SlerpMovesAtConstantAngularSpeedAlongTheShortArc) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 150, 5);
  const float total = Quaternion::Angle(a, b);
  // The checks below scale with this angle; if it were near zero they would pass for almost any
  // result.
  ASSERT_GT(total, 30.0f);
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
    SCOPED_TRACE(t);
    const Quaternion s = Quaternion::Slerp(a, b, t);
    // Equal shares of t for equal shares of the angle mean constant speed. Since this angle and
    // the next add up to the total, s also has to lie on the arc and not beside it.
    EXPECT_NEAR(Quaternion::Angle(a, s), t * total, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(s, b), (1 - t) * total, 1e-3f);
  }
  EXPECT_TRUE(Near(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f),
                   Quaternion::Euler(0, 45, 0)));
  // -b is the same rotation as b; the midpoint must not take the long way round.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(Near(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Slerp(a, b, 0.5f)));
  // The comparison above would still pass if both midpoints were wrong in the same way, so this
  // one measures half the short angle directly.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), total / 2, 1e-3f);
}

TEST(QuaternionTest, SlerpClampsAndSlerpUnclampedExtrapolates) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 60, 0);
  EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(Near(Quaternion::Slerp(a, b, -1.0f), a));
  // t = 2 continues past the end at the same rate: 2 * 60 = 120 degrees, and -0.5 goes 30 degrees
  // backwards.
  EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 120, 0)));
  EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -30, 0)));
  // Nearly identical rotations must not divide by a vanishing sine.
  const Quaternion c = Quaternion::Euler(0, 1e-4f, 0);
  const Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
  // A division by zero would make the length NaN, which fails this comparison.
  EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-6f);
  EXPECT_TRUE(Near(mid, Quaternion::Euler(0, 5e-5f, 0)));
}

TEST(QuaternionTest, LerpIsNormalisedAndTakesTheShortArc) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // Both signs of the target have to give the same midpoint. Blending straight to the negated one
  // would travel the other 270 degrees around.
  for (const Quaternion target : {b, negB}) {
    // The plain average of these two unit quaternions has length cos(22.5°), about 0.92, so Lerp
    // has to normalise it to return a rotation.
    const Quaternion mid = Quaternion::Lerp(a, target, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-6f);
    // Symmetric endpoints: the normalised midpoint equals the arc midpoint.
    EXPECT_TRUE(Near(mid, Quaternion::Euler(0, 45, 0)));
  }
  EXPECT_TRUE(Near(Quaternion::Lerp(a, b, 3.0f), b));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  const Vector3 v{1.5f, -2, 0.25f};
  for (const Vector3 euler : {Vector3{30, 45, 60}, Vector3{-90, 10, 0}, Vector3{179, -179, 90}}) {
    const Quaternion q = Quaternion::Euler(euler);
    // The cases include a pitch of -90 and angles close to a half turn, where w is small or the
    // Euler angles are ambiguous.
    EXPECT_TRUE(Near(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  }
  // The inverse of a non-unit quaternion is still the inverse, not just the conjugate.
  const Quaternion scaled{0, 0, 0, 2};
  // The conjugate of (0, 0, 0, 2) is itself and the product would have w = 4. Dividing by the
  // squared length 4 gives w = 0.5 and a product of 1.
  EXPECT_TRUE(Near(scaled * Quaternion::Inverse(scaled), Quaternion::identity()));
}

TEST(QuaternionTest, AngleAxisAndAngleAgree) {
  struct Case {
    float angle;
    Vector3 axis;
  };
  // Most axes are not unit length, so AngleAxis has to normalise them, and one angle is negative.
  for (const Case c :
       {Case{90, {0, 1, 0}}, Case{30, {1, 1, 0}}, Case{170, {0.2f, -1, 3}}, Case{-45, {0, 0, 2}}}) {
    SCOPED_TRACE(c.angle);
    const Quaternion q = Quaternion::AngleAxis(c.angle, c.axis);
    // Angle has no sign, so -45 around an axis measures as 45.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), std::fabs(c.angle), 1e-4f);
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    // The rebuilt rotation is compared instead of the raw numbers, because -45 around an axis and
    // 45 around the opposite axis are the same turn.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(angle, axis), q));
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);
    // Rotating a vector perpendicular to the axis turns it by exactly the angle.
    const Vector3 perp = Vector3::Cross(c.axis, Vector3{0.3f, 0.5f, 0.7f});
    // The sign is taken about the original axis, so a turn in the wrong direction shows up as the
    // negated angle.
    EXPECT_NEAR(Vector3::SignedAngle(perp, q * perp, c.axis), c.angle, 1e-3f);
  }
  // A zero axis cannot be normalised; the result is no rotation, whatever the angle.
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
  // q and -q are the same rotation: no angle between them.
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-4f);
}

TEST(QuaternionTest, FromToRotationTakesFromOntoTo) {
  struct Case {
    Vector3 from, to;
  };
  // Opposite vectors have a zero cross product and leave the axis open. The checks below accept
  // any perpendicular axis, as long as the turn is 180 degrees.
  const std::vector<Case> cases = {
      {Vector3::forward(), Vector3::right()},
      {{1, 2, 3}, {-3, 0.5f, 1}},
      {{0, 0, 2}, {0, 0, 5}},                 // parallel
      {Vector3::forward(), Vector3::back()},  // opposite
      {Vector3::right(), Vector3::left()},
      {{1, 1, 0}, {-1, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MathTest::Str(c.from) + " -> " + MathTest::Str(c.to));
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // A rotation keeps lengths, so both sides are normalised before they are compared.
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    // Many rotations take one direction onto another. Matching the angle between the vectors
    // admits just the shortest, without an extra twist around the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheLimit) {
  const Quaternion from = Quaternion::Euler(0, 0, 0);
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  // The gap is 90 degrees and the limit 30, so the step covers a third of the way.
  const Quaternion step = Quaternion::RotateTowards(from, to, 30);
  EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
  EXPECT_TRUE(Near(step, Quaternion::Euler(0, 30, 0)));
  // A limit beyond the gap returns the target exactly, so callers can test for arrival with ==.
  // The next line has a gap of zero, where dividing the limit by the angle would break.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 100), to);
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, NormalizedHandlesZeroAndScaledQuaternions) {
  // A zero quaternion has no direction to keep and becomes the identity instead of dividing by
  // zero.
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
  const Quaternion q = Quaternion::Euler(20, 30, 40);
  // Scaling all four components by 3 leaves the rotation unchanged, so normalising has to bring
  // back the original.
  EXPECT_TRUE(Near(Quaternion(q.x * 3, q.y * 3, q.z * 3, q.w * 3).normalized(), q));
}

}  // namespace
