// Body integration: force modes, gravity, kinematic bodies, constraints, explosions and sleep.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::ForceMode;
using Engine::Rigidbody;
using Engine::Vector3;
using Engine::World;
using MathTest::Near;
using PhysicsTest::AddBody;
using PhysicsTest::Physics;
using PhysicsTest::Shape;
using PhysicsTest::StepSeconds;

// Steps small worlds and compares the velocity, position, rotation and sleep state of their bodies
// with results worked out by hand. Forces, torques and kinematic moves are requested first and
// show up in the next Step, so each check follows the order set up, request, step, read. Two of
// the tests run over tables whose rows hold the input and the expected result, and they build a
// new World for each row so that no motion carries over from the row before.
struct ModeCase {
  ForceMode mode;
  bool torque;
  Vector3 expected;  // velocity (or angular velocity) after one 0.02 s step
};

// A 2 kg ball of radius 0.5: inertia 0.4 m r^2 = 0.2 kg m^2.
TEST(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  const ModeCase cases[] = {
      {ForceMode::Force, false, {0.1f, 0, 0}},         // 10 N / 2 kg * 0.02 s
      {ForceMode::Acceleration, false, {0.2f, 0, 0}},  // 10 m/s^2 * 0.02 s
      {ForceMode::Impulse, false, {5.0f, 0, 0}},       // 10 N s / 2 kg
      {ForceMode::VelocityChange, false, {10.0f, 0, 0}},
      {ForceMode::Force, true, {0, 1.0f, 0}},  // 10 N m / 0.2 kg m^2 * 0.02 s
      {ForceMode::Acceleration, true, {0, 0.2f, 0}},
      {ForceMode::Impulse, true, {0, 5.0f, 0}},  // 1 N m s / 0.2
      {ForceMode::VelocityChange, true, {0, 3.0f, 0}},
  };
  // The mode decides what divides the input: Force and Impulse divide by mass or inertia, Force
  // and Acceleration multiply by the step time, and VelocityChange does neither.
  for (const ModeCase& c : cases) {
    World world;
    Physics(world).SetGravity(Vector3::zero());
    Rigidbody& body = AddBody(world, Shape::Sphere, {0, 0, 0}, 2.0f);
    // The expected spins contain no damping term, so angular drag has to be zero for the torque
    // rows to match within 1e-4.
    body.SetAngularDrag(0.0f);
    if (c.torque) {
      // Amounts differ by mode to keep the results apart: Impulse 1 / 0.2 gives 5 rad/s,
      // VelocityChange gives its 3 directly, and the other two start from 10.
      const float amount = c.mode == ForceMode::Impulse
                               ? 1.0f
                               : (c.mode == ForceMode::VelocityChange ? 3.0f : 10.0f);
      body.AddTorque({0, amount, 0}, c.mode);
    } else {
      body.AddForce({10, 0, 0}, c.mode);
    }
    // Nothing changes until the step.
    EXPECT_EQ(body.velocity(), Vector3::zero());
    world.Step(0.02f);
    const Vector3 got = c.torque ? body.angularVelocity() : body.velocity();
    EXPECT_TRUE(Near(got, c.expected, 1e-4f))
        << "mode " << static_cast<int>(c.mode) << " torque " << c.torque;
    // Forces last one step only.
    const Vector3 before = got;
    // Second step with nothing added. A force that was kept would take the first row from 0.1 to
    // 0.2 m/s.
    world.Step(0.02f);
    EXPECT_TRUE(Near(c.torque ? body.angularVelocity() : body.velocity(), before, 1e-4f));
  }
}

TEST(RigidbodyTest, FreeFallFollowsGravityAndKinematicBodiesIgnoreIt) {
  World world;
  Rigidbody& falling = AddBody(world, Shape::Sphere, {0, 10, 0});
  Rigidbody& kinematic = AddBody(world, Shape::Sphere, {5, 10, 0});
  kinematic.SetIsKinematic(true);
  Rigidbody& floating = AddBody(world, Shape::Sphere, {10, 10, 0});
  floating.SetUseGravity(false);
  StepSeconds(world, 1.0f);
  // One second under the default gravity, with nothing set by this test.
  EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
  // Semi-implicit Euler in 400 substeps of 1/400 s: y drops by g h^2 n (n + 1) / 2.
  EXPECT_NEAR(falling.position().y, 10.0f - 9.81f * 0.5f * (1.0f + 1.0f / 400.0f), 1e-3f);
  // Exact comparison: a body outside gravity may not drift at all, not even by rounding.
  EXPECT_EQ(kinematic.position(), Vector3(5, 10, 0));
  EXPECT_EQ(kinematic.velocity(), Vector3::zero());
  EXPECT_EQ(floating.position(), Vector3(10, 10, 0));

  // Gravity changes while the world is running. The falling body had no z velocity until now, so
  // one second at -2 gives -2, whatever its y velocity has become.
  Physics(world).SetGravity({0, 0, -2});
  StepSeconds(world, 1.0f);
  EXPECT_NEAR(falling.velocity().z, -2.0f, 1e-3f);
}

TEST(RigidbodyTest, DragSlowsByTheDocumentedFactor) {
  World world;
  Physics(world).SetGravity(Vector3::zero());
  Rigidbody& body = AddBody(world, Shape::Sphere, {0, 0, 0});
  body.SetDrag(2.0f);
  body.SetVelocity({4, 0, 0});
  // One step is enough to tell the substeps apart from a single division: 4 / 1.005^8 is about
  // 3.8435, while 4 / 1.04 would be 3.8462, well outside the tolerance.
  world.Step(0.02f);
  // Eight substeps of 0.0025 s, each dividing by 1 + 2 * 0.0025.
  EXPECT_NEAR(body.velocity().x, 4.0f / std::pow(1.005f, 8.0f), 1e-4f);
}

TEST(RigidbodyTest, FrozenAxesDoNotMove) {
  World world;
  Rigidbody& body = AddBody(world, Shape::Box, {0, 10, 0});
  // Gravity stays on here, so the frozen y axis has to hold against a real pull and not merely
  // against a lack of forces.
  body.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                      Engine::RigidbodyConstraints::FreezeRotation);
  // x is left free: 3 m/s for one second must still carry the box 3 m, which shows that the
  // constraints do not stop the whole body.
  body.AddForce({3, 0, 0}, ForceMode::VelocityChange);
  body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
  StepSeconds(world, 1.0f);
  EXPECT_NEAR(body.position().y, 10.0f, 1e-6f);
  EXPECT_NEAR(body.position().x, 3.0f, 1e-2f);
  EXPECT_TRUE(Near(body.rotation(), Engine::Quaternion::identity()));
}

TEST(RigidbodyTest, KinematicMovePositionArrivesByTheEndOfTheStepWithAVelocity) {
  World world;
  Rigidbody& body = AddBody(world, Shape::Box, {0, 0, 0});
  body.SetIsKinematic(true);
  // The velocity is derived from the move: 1 m in 0.02 s is 50 m/s.
  body.MovePosition({1, 0, 0});
  world.Step(0.02f);
  EXPECT_TRUE(Near(body.position(), {1, 0, 0}));
  EXPECT_TRUE(Near(body.velocity(), {50, 0, 0}, 1e-3f));
  // No new target is given, so the velocity of the finished move must not linger.
  world.Step(0.02f);
  EXPECT_EQ(body.velocity(), Vector3::zero());
}

struct ExplosionCase {
  const char* what;
  Vector3 position;
  float radius;
  float upwards;
  Vector3 expected;  // force on the 2 kg ball of radius 0.5 at the origin, explosion force 10
};

TEST(RigidbodyTest, ExplosionForceFallsOffLinearlyFromTheNearestPoint) {
  // Each component of a unit vector at 45 degrees. The upwards row lowers the centre from (3, 0,
  // 0) to (3, -3, 0), so the push points along (-s, s), yet its size stays 5 as in the first row:
  // the lowering changes the direction and not the falloff.
  const float s = std::sqrt(0.5f);
  const ExplosionCase cases[] = {
      {"half way out: nearest point 2.5 from it", {3, 0, 0}, 5, 0, {-5, 0, 0}},
      {"nearest point on the edge of the radius", {5.5f, 0, 0}, 5, 0, {0, 0, 0}},
      {"outside the radius", {6, 0, 0}, 5, 0, {0, 0, 0}},
      {"radius 0: no falloff however far", {100, 0, 0}, 0, 0, {-10, 0, 0}},
      {"upwards modifier lowers the apparent centre", {3, 0, 0}, 5, 3, {-5 * s, 5 * s, 0}},
      {"inside the body: full force", {0.2f, 0, 0}, 5, 0, {-10, 0, 0}},
      {"at the centre of mass: straight up", {0, 0, 0}, 5, 0, {0, 10, 0}},
      {"below and to the side", {0, -3, 4}, 10, 0, {0, 0.6f * 5.5f, -0.8f * 5.5f}},
  };
  // Falloff is 1 - distance / radius, measured from the ball's surface. In the last row the centre
  // is 5 away and the surface 4.5, so 10 * (1 - 4.5 / 10) = 5.5, split 0.6 and 0.8 along y and z.
  for (const ExplosionCase& c : cases) {
    World world;
    Physics(world).SetGravity(Vector3::zero());
    Rigidbody& body = AddBody(world, Shape::Sphere, {0, 0, 0}, 2.0f);
    // This call must only compute the force. If it also pushed the body, the velocity checked
    // below would be too large.
    EXPECT_TRUE(
        Near(body.ExplosionForceVector(10, c.position, c.radius, c.upwards), c.expected, 1e-4f))
        << c.what;
    body.AddExplosionForce(10, c.position, c.radius, c.upwards, ForceMode::Impulse);
    world.Step(0.02f);
    EXPECT_TRUE(Near(body.velocity(), c.expected / 2.0f, 1e-4f)) << c.what;
    // No row may set the ball spinning, the tilted push of the upwards row included.
    EXPECT_TRUE(Near(body.angularVelocity(), Vector3::zero())) << c.what;
  }
}

TEST(RigidbodyTest, RestingBodiesSleepAndWakeOnForcesOrWhenTheirSupportGoes) {
  World world;
  Engine::BoxCollider& floor = PhysicsTest::AddFloor(world);
  Rigidbody& ball = AddBody(world, Shape::Sphere, {0, 1, 0});
  // The ball falls 0.5 m in about 0.32 s, which leaves the rest of the time to settle and fall
  // asleep.
  StepSeconds(world, 2.0f);
  ASSERT_TRUE(ball.IsSleeping());
  EXPECT_NEAR(ball.position().y, 0.5f, 2e-3f);

  // The force wakes the ball at once, before a step runs. At 3 m/s it then rises nearly 0.06 m in
  // one step, clear of the 0.52 bound.
  ball.AddForce({0, 3, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(ball.IsSleeping());
  world.Step(0.02f);
  EXPECT_GT(ball.position().y, 0.52f);
  StepSeconds(world, 3.0f);
  ASSERT_TRUE(ball.IsSleeping());

  // The ball is asleep and gets no force, so the loss of its support alone must wake it. The floor
  // reference may not be used after this.
  world.Destroy(&floor.gameObject());
  world.Step(0.02f);
  StepSeconds(world, 1.0f);
  EXPECT_FALSE(ball.IsSleeping());
  EXPECT_LT(ball.position().y, -1.0f);
}

TEST(RigidbodyTest, AForcedSleepHoldsUntilWakeUp) {
  World world;
  Rigidbody& ball = AddBody(world, Shape::Sphere, {0, 5, 0});
  // Put to sleep in mid-air with gravity on; without the forced sleep it would drop about 4.9 m in
  // this second.
  ball.Sleep();
  StepSeconds(world, 1.0f);
  EXPECT_EQ(ball.position(), Vector3(0, 5, 0));
  ball.WakeUp();
  // Half a second of fall is about 1.23 m, so y ends near 3.77.
  StepSeconds(world, 0.5f);
  EXPECT_LT(ball.position().y, 4.0f);
}

}  // namespace
