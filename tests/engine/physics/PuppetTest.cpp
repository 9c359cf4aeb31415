// The active-ragdoll puppet: pinned it follows its targets exactly, unpinned and limp it collapses
// onto the floor, muscles alone hold its shape, and mode changes blend over their time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Puppet.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::GameObject;
using Engine::MuscleGroup;
using Engine::Puppet;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::Transform;
using Engine::Vector3;
using Engine::World;
using MathTest::Near;
using PhysicsTest::StepSeconds;

// A seven-part figure standing 0.1 m above the floor: hips, spine, head, two legs, two arms.
// The animated targets form one hierarchy under `rig`; the bodies are loose objects.
class PuppetFigure : public ::testing::Test {
 protected:
  PuppetFigure() {
    PhysicsTest::AddFloor(world);
    rig = &world.CreateGameObject("rig").transform();
    GameObject& go = world.CreateGameObject("puppet");
    puppet = &go.AddComponent<Puppet>();
    const int hips = Part("hips", MuscleGroup::Hips, {0, 1.0f, 0}, -1, 10, [](GameObject& g) {
      g.AddComponent<Engine::BoxCollider>().SetSize({0.3f, 0.2f, 0.2f});
    });
    const int spine = Part("spine", MuscleGroup::Spine, {0, 1.1f, 0}, hips, 8, [](GameObject& g) {
      auto& box = g.AddComponent<Engine::BoxCollider>();
      box.SetSize({0.3f, 0.4f, 0.2f});
      box.SetCenter({0, 0.2f, 0});
    });
    Part("head", MuscleGroup::Head, {0, 1.5f, 0}, spine, 4, [](GameObject& g) {
      auto& ball = g.AddComponent<Engine::SphereCollider>();
      ball.SetRadius(0.12f);
      ball.SetCenter({0, 0.12f, 0});
    });
    for (float side : {-1.0f, 1.0f}) {
      Part(side < 0 ? "leftLeg" : "rightLeg", MuscleGroup::Leg, {0.1f * side, 0.9f, 0}, hips, 5,
           [](GameObject& g) {
             auto& leg = g.AddComponent<Engine::CapsuleCollider>();
             leg.SetHeight(0.8f);
             leg.SetRadius(0.07f);
             leg.SetCenter({0, -0.4f, 0});
           });
      Part(side < 0 ? "leftArm" : "rightArm", MuscleGroup::Arm, {0.2f * side, 1.45f, 0}, spine, 2,
           [side](GameObject& g) {
             auto& arm = g.AddComponent<Engine::CapsuleCollider>();
             arm.SetDirection(0);
             arm.SetHeight(0.5f);
             arm.SetRadius(0.05f);
             arm.SetCenter({0.25f * side, 0, 0});
           });
    }
  }

  template <class Shape>
  int Part(const std::string& name, MuscleGroup group, Vector3 position, int parent, float mass,
           Shape shape) {
    Transform* parentTarget = parent < 0 ? rig : targets[static_cast<size_t>(parent)];
    GameObject& target = world.CreateGameObject(name + "Target", &parentTarget->gameObject());
    target.transform().SetPosition(position);
    GameObject& bodyObject = world.CreateGameObject(name);
    bodyObject.transform().SetPosition(position);
    shape(bodyObject);
    Rigidbody& body = bodyObject.AddComponent<Rigidbody>();
    body.SetMass(mass);
    targets.push_back(&target.transform());
    bodies.push_back(&body);
    return puppet->AddMuscle(body, target.transform(), group, parent);
  }

  // The largest distance from a body to its target pose.
  float WorstPositionError() const {
    float worst = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i) {
      worst = Engine::Mathf::Max(worst,
                                 Vector3::Distance(bodies[i]->position(), targets[i]->position()));
    }
    return worst;
  }
  float WorstAngleError() const {
    float worst = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i) {
      worst = Engine::Mathf::Max(worst,
                                 Quaternion::Angle(bodies[i]->rotation(), targets[i]->rotation()));
    }
    return worst;
  }
  float HighestCentre() const {
    float highest = -1e9f;
    for (const Rigidbody* b : bodies)
      highest = Engine::Mathf::Max(highest, b->worldCenterOfMass().y);
    return highest;
  }
  float LowestCentre() const {
    float lowest = 1e9f;
    for (const Rigidbody* b : bodies) lowest = Engine::Mathf::Min(lowest, b->worldCenterOfMass().y);
    return lowest;
  }

  World world;
  Transform* rig = nullptr;
  Puppet* puppet = nullptr;
  std::vector<Transform*> targets;
  std::vector<Rigidbody*> bodies;
};

TEST_F(PuppetFigure, FullyPinnedItStaysOnItsTargetsAndFollowsThem) {
  StepSeconds(world, 2.0f);
  EXPECT_LT(WorstPositionError(), 1e-3f);
  EXPECT_LT(WorstAngleError(), 0.1f);
  // The animation walks the rig sideways and turns it; the bodies keep up step by step.
  for (int i = 0; i < 50; ++i) {
    rig->SetPosition(rig->position() + Vector3{0.02f, 0, 0});
    rig->Rotate({0, 1.0f, 0});
    world.Step(0.02f);
  }
  EXPECT_NEAR(targets[0]->position().x, 1.0f, 1e-4f);
  EXPECT_LT(WorstPositionError(), 1e-3f);
  EXPECT_LT(WorstAngleError(), 0.1f);
}

// Limp figures collapse whichever way they are nudged; run as separate figures since a collapse
// is chaotic and one path proves little.
class LimpFigure : public PuppetFigure, public ::testing::WithParamInterface<Vector3> {};

TEST_P(LimpFigure, WithoutPinsOrMusclesItCollapsesOntoTheFloorAndComesToRest) {
  puppet->SetPinWeight(0.0f);
  puppet->SetMuscleWeight(0.0f);
  bodies[1]->AddForce(GetParam(), Engine::ForceMode::VelocityChange);
  StepSeconds(world, 5.0f);
  EXPECT_LT(HighestCentre(), 0.35f) << "every part lies low";
  EXPECT_GT(LowestCentre(), 0.0f) << "and none went through the floor";
  EXPECT_GT(Vector3::Distance(bodies[0]->position(), targets[0]->position()), 0.6f);
  for (const Rigidbody* b : bodies) EXPECT_TRUE(b->IsSleeping()) << b->name() << " came to rest";
}

INSTANTIATE_TEST_SUITE_P(Nudges, LimpFigure,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{-0.3f, 0, -0.1f},
                                           Vector3{0.25f, 0, 0.06f}, Vector3{0.05f, 0, 0.3f}));

TEST_F(PuppetFigure, MusclesAloneKeepItsShapeWhenKnockedOver) {
  // Unpinned and pushed at the chest, the figure topples like a statue: strong muscles keep the
  // spine and the legs at their pose on the hips.
  auto bend = [&](size_t part) {
    const Quaternion relative =
        Quaternion::Inverse(bodies[0]->rotation()) * bodies[part]->rotation();
    return Quaternion::Angle(relative, Quaternion::identity());
  };
  puppet->SetPinWeight(0.0f);
  puppet->SetMuscleSpring(3000.0f);
  puppet->SetMuscleDamper(20.0f);
  world.Step(0.02f);
  bodies[1]->AddForce({0, 0, 3}, Engine::ForceMode::VelocityChange);
  StepSeconds(world, 3.0f);
  EXPECT_LT(bodies[1]->worldCenterOfMass().y, 0.5f) << "it toppled";
  EXPECT_LT(bend(1), 10.0f) << "spine";
  EXPECT_LT(bend(3), 10.0f) << "leg";
}

TEST_F(PuppetFigure, SwitchingToKinematicBlendsTheBodiesOntoTheirTargets) {
  puppet->SetPinWeight(0.0f);
  puppet->SetMuscleWeight(0.0f);
  puppet->SetPinSpring(100.0f);  // a soft pin, so the approach is slow enough to watch
  StepSeconds(world, 2.0f);
  const float fallen = Vector3::Distance(bodies[0]->position(), targets[0]->position());
  ASSERT_GT(fallen, 0.5f);

  puppet->SetMode(Puppet::Mode::Kinematic, 1.0f);
  StepSeconds(world, 0.3f);
  EXPECT_NEAR(puppet->modeBlend(), 0.3f, 1e-4f);
  EXPECT_FALSE(bodies[0]->isKinematic()) << "still blending";
  const float midway = Vector3::Distance(bodies[0]->position(), targets[0]->position());
  EXPECT_LT(midway, 0.8f * fallen) << "on its way";
  EXPECT_GT(midway, 0.05f) << "not there yet";
  EXPECT_GT(Vector3::Distance(puppet->MappedPosition(0), targets[0]->position()), 0.0f);

  StepSeconds(world, 0.74f);
  EXPECT_EQ(puppet->modeBlend(), 1.0f);
  for (const Rigidbody* b : bodies) EXPECT_TRUE(b->isKinematic()) << b->name();
  EXPECT_LT(WorstPositionError(), 1e-4f);
  EXPECT_TRUE(Near(puppet->MappedPosition(2), targets[2]->position(), 1e-5f));
}

TEST_F(PuppetFigure, FullyPinnedBodiesStayKinematicOnTheirTargetsThroughABlendToDisabled) {
  StepSeconds(world, 0.2f);
  puppet->SetMode(Puppet::Mode::Disabled, 0.5f);
  for (int i = 0; i < 30; ++i) {
    rig->SetPosition(rig->position() + Vector3{0.01f, 0, 0});
    world.Step(0.02f);
    for (const Rigidbody* b : bodies) {
      ASSERT_TRUE(b->isKinematic()) << b->name() << " at blend " << puppet->modeBlend();
      // Until the blend is over they still collide, as they did while held in Active mode.
      ASSERT_EQ(b->detectCollisions(), puppet->modeBlend() < 1.0f) << b->name();
    }
    ASSERT_LT(WorstPositionError(), 1e-4f) << "at blend " << puppet->modeBlend();
  }
  EXPECT_EQ(puppet->modeBlend(), 1.0f);
}

TEST_F(PuppetFigure, AFullyDisabledPuppetLeavesThePhysicsWorldAndComesBackMovingWithItsTargets) {
  const size_t withPuppet = world.System<Engine::PhysicsWorld>().bodyCount();
  puppet->SetMode(Puppet::Mode::Disabled, 0.0f);
  world.Step(0.02f);
  EXPECT_EQ(world.System<Engine::PhysicsWorld>().bodyCount(), withPuppet - bodies.size());
  // Still on its targets while the animation walks it on.
  for (int i = 0; i < 10; ++i) {
    rig->SetPosition(rig->position() + Vector3{0.02f, 0, 0});
    world.Step(0.02f);
  }
  EXPECT_LT(WorstPositionError(), 1e-5f);
  // Let go as a limp figure: back in the world, moving on as the walk did (1 m/s sideways).
  puppet->SetPinWeight(0.0f);
  puppet->SetMuscleWeight(0.0f);
  puppet->SetMode(Puppet::Mode::Active, 0.0f);
  rig->SetPosition(rig->position() + Vector3{0.02f, 0, 0});
  world.Step(0.02f);
  EXPECT_EQ(world.System<Engine::PhysicsWorld>().bodyCount(), withPuppet);
  EXPECT_FALSE(bodies[0]->isKinematic());
  EXPECT_NEAR(bodies[0]->velocity().x, 1.0f, 0.05f);
}

TEST_F(PuppetFigure, SwitchingToActiveBlendsTheTargetsHoldAway) {
  puppet->SetPinWeight(0.0f);
  puppet->SetMuscleWeight(0.0f);
  struct Case {
    float blendTime;
    bool heldAfterAFifthOfASecond;
  };
  for (const Case c : {Case{0.5f, true}, Case{0.0f, false}}) {
    puppet->SetMode(Puppet::Mode::Kinematic, 0.0f);
    StepSeconds(world, 0.1f);
    ASSERT_TRUE(bodies[0]->isKinematic());
    ASSERT_LT(WorstPositionError(), 1e-4f);

    puppet->SetMode(Puppet::Mode::Active, c.blendTime);
    StepSeconds(world, 0.2f);
    const float drop = targets[0]->position().y - bodies[0]->position().y;
    if (c.heldAfterAFifthOfASecond) {
      EXPECT_NEAR(puppet->modeBlend(), 0.6f, 1e-4f);
      EXPECT_LT(drop, 0.02f) << "blending: the pins still hold most of the weight";
    } else {
      EXPECT_GT(drop, 0.05f) << "no blend: it drops freely at once";
    }
    EXPECT_FALSE(bodies[0]->isKinematic());
    StepSeconds(world, 3.0f);
    EXPECT_LT(HighestCentre(), 0.35f)
        << "blend " << c.blendTime << ": once blended in it collapses";
  }
}

TEST_F(PuppetFigure, KinematicBodiesStillCollideWhileDisabledOnesDoNot) {
  for (Puppet::Mode mode : {Puppet::Mode::Kinematic, Puppet::Mode::Disabled}) {
    puppet->SetMode(mode, 0.0f);
    Rigidbody& ball = PhysicsTest::AddBody(world, PhysicsTest::Shape::Sphere, {0, 2.2f, 0});
    ball.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    StepSeconds(world, 1.5f);
    if (mode == Puppet::Mode::Kinematic) {
      EXPECT_GT(ball.position().y, 1.5f) << "rests on the head";
    } else {
      EXPECT_LT(ball.position().y, 0.1f) << "falls through to the floor";
      EXPECT_TRUE(Near(puppet->MappedPosition(0), targets[0]->position(), 1e-5f));
    }
    world.Destroy(&ball.gameObject());
  }
}

TEST_F(PuppetFigure, ADisabledPuppetLetsGoAndADestroyedOneRemovesItsPins) {
  StepSeconds(world, 0.5f);
  ASSERT_LT(WorstPositionError(), 1e-3f);
  puppet->SetEnabled(false);
  StepSeconds(world, 3.0f);
  EXPECT_LT(HighestCentre(), 0.4f) << "unpinned, the figure falls";
  // The joints between the bodies still hold: the head stays on the spine.
  const Engine::Puppet::Muscle& head = puppet->GetMuscle(2);
  EXPECT_LT(Vector3::Distance(head.joint->WorldAnchor(), head.joint->WorldConnectedAnchor()),
            2e-3f);

  puppet->SetEnabled(true);
  StepSeconds(world, 0.5f);
  EXPECT_LT(WorstPositionError(), 1e-3f) << "pinned again, back on the targets";

  const Engine::Ref<Engine::ConfigurableJoint> pin = puppet->GetMuscle(0).pin;
  world.Destroy(&puppet->gameObject());
  world.Step(0.02f);
  EXPECT_FALSE(pin);
  EXPECT_NE(bodies[1]->gameObject().GetComponent<Engine::ConfigurableJoint>(), nullptr)
      << "the spine keeps its joint to the hips";
  StepSeconds(world, 3.0f);
  EXPECT_LT(HighestCentre(), 0.4f);
}

TEST_F(PuppetFigure, HeldBodiesFollowEveryChangeOfAStillTargetOrOfThemselves) {
  // A target that stood still for a while and then moves, however little and by whichever
  // transform of its hierarchy, takes its body along within the next step; a body moved off a
  // still target by someone else is back on it within the next step. The same for every way of
  // holding the bodies on their targets.
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const std::vector<Case> cases = {
      {"the rig moves a millimetre",
       [&] {
         rig->SetPosition(rig->position() + Vector3{1e-3f, 0, 0});
       }},
      {"the rig turns",
       [&] {
         rig->Rotate({0, 0.05f, 0});
       }},
      {"the head alone tilts",
       [&] {
         targets[2]->Rotate({0.05f, 0, 0});
       }},
      {"the spine leans, taking head and arms",
       [&] {
         targets[1]->Rotate({0, 0, 0.05f});
       }},
      {"an arm slides",
       [&] {
         targets[4]->SetLocalPosition(targets[4]->localPosition() + Vector3{0, 1e-3f, 0});
       }},
      {"a leg's body is moved away",
       [&] {
         bodies[3]->transform().SetPosition(bodies[3]->position() + Vector3{0.1f, 0, 0});
       }},
      {"the spine's body is turned",
       [&] {
         bodies[1]->transform().Rotate({0, 0, 20.0f});
       }},
  };
  struct Hold {
    const char* name;
    Puppet::Mode mode;
  };
  // Active with the full pin weight holds them as much as the modes do.
  for (const Hold hold :
       {Hold{"kinematic", Puppet::Mode::Kinematic}, Hold{"fully pinned", Puppet::Mode::Active},
        Hold{"disabled", Puppet::Mode::Disabled}}) {
    puppet->SetMode(hold.mode, 0.0f);
    for (const Case& c : cases) {
      StepSeconds(world, 0.1f);
      c.apply();
      world.Step(0.02f);
      for (size_t i = 0; i < bodies.size(); ++i) {
        const int muscle = static_cast<int>(i);
        EXPECT_TRUE(Near(bodies[i]->position(), puppet->MappedPosition(muscle), 1e-6f))
            << hold.name << ", " << c.change << ": " << bodies[i]->name();
        EXPECT_TRUE(
            Quaternion::SameRotation(bodies[i]->rotation(), puppet->MappedRotation(muscle), 1e-6f))
            << hold.name << ", " << c.change << ": " << bodies[i]->name();
      }
    }
  }
}

TEST_F(PuppetFigure, MuscleJointsAimAtTheTargetsPoseOfThisStep) {
  // The spine's target leans further every step, carrying the head's along: the head's joint
  // aims at the head's rotation relative to the spine as the targets stand in that step.
  puppet->SetPinWeight(0.0f);
  const Engine::ConfigurableJoint& neck = *puppet->GetMuscle(2).joint;
  for (int i = 0; i < 5; ++i) {
    targets[1]->Rotate({0, 0, 3.0f});
    targets[2]->Rotate({2.0f, 0, 0});
    world.Step(0.02f);
    const Quaternion relative =
        Quaternion::Inverse(targets[1]->rotation()) * targets[2]->rotation();
    EXPECT_TRUE(Quaternion::SameRotation(neck.targetRotation(), relative, 1e-6f)) << "step " << i;
  }
}

TEST_F(PuppetFigure, MusclesAreFoundByGroupAndCarryTheirOwnWeights) {
  EXPECT_EQ(puppet->muscleCount(), 7);
  EXPECT_EQ(puppet->MusclesOf(MuscleGroup::Leg), (std::vector<int>{3, 5}));
  EXPECT_EQ(puppet->MusclesOf(MuscleGroup::Arm), (std::vector<int>{4, 6}));
  EXPECT_TRUE(puppet->MusclesOf(MuscleGroup::Tail).empty());
  // Unpinning the arms alone lets them hang from the shoulders while the rest holds its pose.
  for (int i : puppet->MusclesOf(MuscleGroup::Arm)) {
    puppet->GetMuscle(i).props.pinWeight = 0.0f;
    puppet->GetMuscle(i).props.muscleWeight = 0.0f;
  }
  StepSeconds(world, 3.0f);
  EXPECT_LT(Vector3::Distance(bodies[1]->position(), targets[1]->position()), 1e-3f);
  for (int i : puppet->MusclesOf(MuscleGroup::Arm)) {
    const Rigidbody& arm = *bodies[static_cast<size_t>(i)];
    EXPECT_LT(arm.worldCenterOfMass().y, 1.3f) << arm.name() << " hangs down";
    EXPECT_LT(Vector3::Distance(arm.position(), targets[static_cast<size_t>(i)]->position()), 2e-3f)
        << arm.name() << " stays on its shoulder";
  }
}

}  // namespace
