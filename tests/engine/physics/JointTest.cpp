// Joints: anchors held together through a swing, welds, hinge limits, drives and breaking.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::ConfigurableJoint;
using Engine::ConfigurableJointMotion;
using Engine::ForceMode;
using Engine::Joint;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::Vector3;
using Engine::World;
using MathTest::Near;
using PhysicsTest::AddBody;
using PhysicsTest::Physics;
using PhysicsTest::Shape;
using PhysicsTest::StepSeconds;

// Each test builds a small world of its own, hangs a joint on one body, steps the world and
// compares what the joint and bodies report with values worked out by hand. Kind and its helpers
// serve the first test, which runs one scene through three joint types; the others add their
// joints directly. A joint lives on the body it moves, and its anchor is given in that body's
// space. Gaps and extremes are gathered after every step, so a brief lapse in the middle of a run
// still fails.
enum class Kind { Fixed, Hinge, BallSocket };

Joint& AddJoint(Rigidbody& body, Kind kind) {
  Engine::GameObject& go = body.gameObject();
  switch (kind) {
    case Kind::Fixed:
      return go.AddComponent<Engine::FixedJoint>();
    case Kind::Hinge: {
      auto& hinge = go.AddComponent<Engine::HingeJoint>();
      // Gravity swings the box in the xy plane, so the hinge has to turn about z.
      hinge.SetAxis({0, 0, 1});
      return hinge;
    }
    case Kind::BallSocket: {
      auto& joint = go.AddComponent<ConfigurableJoint>();
      // Only the linear motion is locked; the rotation is left alone, which makes this a ball
      // socket.
      joint.SetLinearMotion(ConfigurableJointMotion::Locked);
      return joint;
    }
  }
  // Every enumerator returns above; this gives the function a result on the remaining path.
  return go.AddComponent<Engine::FixedJoint>();
}

const char* KindName(Kind k) {
  return k == Kind::Fixed ? "fixed" : (k == Kind::Hinge ? "hinge" : "ball socket");
}

// A 1 kg box held out sideways, 2 m from a kinematic pivot, then let go.
TEST(JointTest, AnchorsStayTogetherWhileTheBodySwingsOrIsHeld) {
  for (Kind kind : {Kind::Fixed, Kind::Hinge, Kind::BallSocket}) {
    World world;
    Rigidbody& pivot = AddBody(world, Shape::Sphere, {0, 5, 0});
    pivot.SetIsKinematic(true);
    Rigidbody& bob = AddBody(world, Shape::Box, {2, 5, 0});
    Joint& joint = AddJoint(bob, kind);
    joint.SetConnectedBody(&pivot);
    // Two metres back from the box at x = 2 is the pivot's centre, which is why the connected
    // anchor is expected to come out as zero without being set.
    joint.SetAnchor({-2, 0, 0});
    float lowest = 5.0f;
    float worstGap = 0.0f;
    // Two seconds, while a 2 m pendulum let go from level needs a little under one to reach the
    // bottom at y = 3.
    for (int i = 0; i < 100; ++i) {
      world.Step(0.02f);
      worstGap = Engine::Mathf::Max(
          worstGap, Vector3::Distance(joint.WorldAnchor(), joint.WorldConnectedAnchor()));
      lowest = Engine::Mathf::Min(lowest, bob.position().y);
    }
    EXPECT_TRUE(Near(joint.connectedAnchor(), {0, 0, 0})) << KindName(kind);
    EXPECT_LT(worstGap, 2e-3f) << KindName(kind);
    EXPECT_NEAR(Vector3::Distance(bob.worldCenterOfMass(), pivot.position()), 2.0f, 3e-3f)
        << KindName(kind);
    if (kind == Kind::Fixed) {
      EXPECT_GT(lowest, 4.98f) << "a weld holds the body out";
    } else {
      EXPECT_LT(lowest, 3.1f) << KindName(kind) << " swings down to the bottom";
    }
  }
}

TEST(JointTest, TwoFreeBodiesKeepTheirAnchorDistanceWhileTumbling) {
  World world;
  Physics(world).SetGravity(Vector3::zero());
  Rigidbody& a = AddBody(world, Shape::Capsule, {0, 0, 0}, 2.0f);
  Rigidbody& b = AddBody(world, Shape::Box, {0, 2, 0}, 1.0f);
  auto& joint = b.gameObject().AddComponent<ConfigurableJoint>();
  joint.SetLinearMotion(ConfigurableJointMotion::Locked);
  joint.SetConnectedBody(&a);
  // In the world this point is y = 1: the top of the 2 m capsule, and half a metre below the
  // underside of the unit box.
  joint.SetAnchor({0, -1, 0});  // b's bottom meets a's top
  a.AddTorque({0, 0, 3}, ForceMode::VelocityChange);
  // The 1 kg box brings all the linear momentum, so the 3 kg pair drifts at about 1/3 m/s, roughly
  // 1 m in the 3 s run.
  b.AddForce({1, 0, 0}, ForceMode::VelocityChange);
  float worstGap = 0.0f;
  for (int i = 0; i < 150; ++i) {
    world.Step(0.02f);
    worstGap = Engine::Mathf::Max(
        worstGap, Vector3::Distance(joint.WorldAnchor(), joint.WorldConnectedAnchor()));
  }
  EXPECT_LT(worstGap, 2e-3f);
  // The pair drifted and turned as one.
  EXPECT_GT(Vector3::Distance(a.position(), Vector3::zero()), 0.3f);
  EXPECT_GT(Quaternion::Angle(a.rotation(), Quaternion::identity()), 20.0f);
}

TEST(JointTest, HingeLimitsBoundTheAngle) {
  World world;
  Rigidbody& pivot = AddBody(world, Shape::Sphere, {0, 5, 0});
  pivot.SetIsKinematic(true);
  Rigidbody& bob = AddBody(world, Shape::Box, {0, 3, 0});
  auto& hinge = bob.gameObject().AddComponent<Engine::HingeJoint>();
  hinge.SetConnectedBody(&pivot);
  // Puts the hinge axis through the pivot's centre, 2 m above the hanging box.
  hinge.SetAnchor({0, 2, 0});
  hinge.SetAxis({0, 0, 1});
  hinge.SetUseLimits(true);
  hinge.SetLimits({-30, 20});
  // Free of limits, 6 m/s would lift the box by roughly 1.8 m on its 2 m arm, far past 20 degrees,
  // so the limit has to stop it.
  bob.AddForce({6, 0, 0}, ForceMode::VelocityChange);
  float smallest = 0.0f, largest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    world.Step(0.02f);
    smallest = Engine::Mathf::Min(smallest, hinge.angle());
    largest = Engine::Mathf::Max(largest, hinge.angle());
  }
  // Pushed towards +X the bob turns about +Z by a positive angle (left-handed world), swings
  // back through the rest pose to the other limit.
  EXPECT_NEAR(largest, 20.0f, 1.0f);
  EXPECT_NEAR(smallest, -30.0f, 1.5f);
}

TEST(JointTest, DrivesPullTowardsTheirTargets) {
  World world;
  Physics(world).SetGravity(Vector3::zero());
  // Critically damped spring: damper 2 sqrt(k m).
  Rigidbody& soft = AddBody(world, Shape::Sphere, {0, 0, 0});
  auto& spring = soft.gameObject().AddComponent<ConfigurableJoint>();
  // With k = 100 and a mass of 1 kg the damper is 2 * sqrt(100) = 20.
  spring.SetPositionDrive({100, 20, Engine::Mathf::Infinity});
  spring.SetTargetPosition({1, 2, 3});
  // Infinite springs hold the target exactly, position and rotation.
  Rigidbody& hard = AddBody(world, Shape::Box, {5, 0, 0});
  auto& rigid = hard.gameObject().AddComponent<ConfigurableJoint>();
  const float inf = Engine::Mathf::Infinity;
  rigid.SetPositionDrive({inf, 0, inf});
  rigid.SetSlerpDrive({inf, 0, inf});
  // With no connected body the target is a point in the world, not an offset from the start: the
  // box begins at x = 5 and is expected at x = 5.
  rigid.SetTargetPosition({5, 1, 0});
  rigid.SetTargetRotation(Quaternion::Euler(0, 90, 0));

  // A single step, because the infinite springs must arrive at once while the soft one has barely
  // set out.
  world.Step(0.02f);
  EXPECT_TRUE(Near(hard.position(), {5, 1, 0}, 1e-4f));
  EXPECT_TRUE(Near(hard.rotation(), Quaternion::Euler(0, 90, 0), 1e-4f));
  const float early = Vector3::Distance(soft.position(), {1, 2, 3});
  // The sphere starts sqrt(1 + 4 + 9), about 3.74 m, from its target.
  EXPECT_GT(early, 3.0f);
  // The spring's time constant is 0.1 s, so two seconds leave next to nothing of the distance.
  StepSeconds(world, 2.0f);
  EXPECT_TRUE(Near(soft.position(), {1, 2, 3}, 0.02f));
  EXPECT_LT(soft.velocity().magnitude(), 0.1f);
  // Critically damped: it never overshoots along the way (checked at the end by the side it
  // approached from).
  EXPECT_LE(soft.position().z, 3.0f + 1e-3f);
}

TEST(JointTest, AJointBreaksAboveItsBreakForceOnce) {
  struct Case {
    float breakForce;
    bool breaks;
  };
  // A 1 kg body hanging at rest: the joint carries its weight, 9.81 N.
  for (const Case c : {Case{12.0f, false}, Case{8.0f, true}}) {
    World world;
    Rigidbody& pivot = AddBody(world, Shape::Sphere, {0, 5, 0});
    pivot.SetIsKinematic(true);
    Rigidbody& bob = AddBody(world, Shape::Sphere, {0, 4, 0});
    auto& joint = bob.gameObject().AddComponent<ConfigurableJoint>();
    joint.SetLinearMotion(ConfigurableJointMotion::Locked);
    joint.SetConnectedBody(&pivot);
    joint.SetAnchor({0, 1, 0});
    joint.SetBreakForce(c.breakForce);
    int raised = 0;
    float reported = 0.0f;
    // Counting the calls, rather than setting a flag, catches a joint that reports its break
    // twice.
    joint.BreakListeners.Add([&](float force) {
      ++raised;
      reported = force;
    });
    // Tells afterwards whether the joint still exists; the plain reference must not be used once
    // it has been destroyed.
    Engine::Ref<ConfigurableJoint> ref(joint);
    StepSeconds(world, 1.0f);
    if (c.breaks) {
      EXPECT_EQ(raised, 1);
      EXPECT_GT(reported, c.breakForce);
      EXPECT_FALSE(ref) << "a broken joint is destroyed at the end of its frame";
      // A free fall of 1 s covers about 4.9 m, from y = 4 to about -0.9, and there is no floor to
      // stop it.
      EXPECT_LT(bob.position().y, 0.0f) << "and lets go";
    } else {
      EXPECT_EQ(raised, 0);
      // Fatal on purpose, since the next check reads the joint itself.
      ASSERT_TRUE(ref);
      // The force is read from corrections of about 6e-5 m at a height of 4 m, a few hundred
      // float steps: good to a couple of percent.
      EXPECT_NEAR(joint.currentForce().y, 9.81f, 0.25f);
      EXPECT_NEAR(bob.position().y, 4.0f, 1e-3f);
    }
  }
}

TEST(JointTest, AJointWhoseConnectedBodyWasDestroyedHoldsNothing) {
  World world;
  Rigidbody& pivot = AddBody(world, Shape::Sphere, {0, 5, 0});
  pivot.SetIsKinematic(true);
  Rigidbody& bob = AddBody(world, Shape::Sphere, {0, 4, 0});
  auto& joint = bob.gameObject().AddComponent<Engine::FixedJoint>();
  joint.SetConnectedBody(&pivot);
  StepSeconds(world, 0.5f);
  // Shows that the weld did hold, so the later fall can be put down to the loss of the pivot.
  EXPECT_NEAR(bob.position().y, 4.0f, 1e-3f);
  world.Destroy(&pivot.gameObject());
  StepSeconds(world, 0.5f);
  // Half a second of free fall is about 1.2 m, which takes the body from 4 to roughly 2.8.
  EXPECT_LT(bob.position().y, 3.0f);
}

}  // namespace
