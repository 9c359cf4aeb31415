// Changes made between steps reach the simulation at the next step: colliders added, removed,
// resized, moved or reparented, bodies added or removed on the way up, mass settings, and
// blockers that stop blocking. Each case first steps once so that whatever the world remembers
// from the hierarchy has been derived, then changes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/FixedJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::BoxCollider;
using Engine::ForceMode;
using Engine::GameObject;
using Engine::Rigidbody;
using Engine::SphereCollider;
using Engine::Vector3;
using Engine::World;
using MathTest::Near;
using PhysicsTest::AddBody;
using PhysicsTest::AddFloor;
using PhysicsTest::Physics;
using PhysicsTest::Shape;
using PhysicsTest::StepSeconds;

// A weightless ball of radius 0.5 with a second collider: a unit box 1.5 m to its side on a
// child object. Spinning it shows what the solver took as its mass properties: it turns about
// its centre of mass (which then stays put) at J / I for an angular impulse J.
struct SpinScene {
  World world;
  Rigidbody* body = nullptr;
  GameObject* arm = nullptr;
  BoxCollider* box = nullptr;

  SpinScene() {
    Physics(world).SetGravity(Vector3::zero());
    body = &AddBody(world, Shape::Sphere, {0, 2, 0}, 2.0f);
    body->SetAngularDrag(0.0f);
    body->SetMaxAngularVelocity(100.0f);
    body->SetSleepThreshold(0.0f);
    arm = &world.CreateGameObject("arm", &body->gameObject());
    arm->transform().SetLocalPosition({1.5f, 0, 0});
    box = &arm->AddComponent<BoxCollider>();
    world.Step(0.02f);
  }
};

struct SpinCase {
  const char* change;
  std::function<void(SpinScene&)> apply;
};

TEST(HierarchyChangeTest, MassPropertiesFollowEveryChangeAfterTheFirstStep) {
  const SpinCase cases[] = {
      {"nothing", [](SpinScene&) {}},
      {"collider added to the body's object",
       [](SpinScene& s) {
         s.body->gameObject().AddComponent<BoxCollider>().SetCenter({0, 0, -1.0f});
       }},
      {"collider added to a new child",
       [](SpinScene& s) {
         GameObject& leg = s.world.CreateGameObject("leg", &s.body->gameObject());
         leg.transform().SetLocalPosition({0, 0, 2.0f});
         leg.AddComponent<SphereCollider>();
       }},
      {"collider resized",
       [](SpinScene& s) {
         s.box->SetSize({3, 1, 1});
       }},
      {"collider centre moved",
       [](SpinScene& s) {
         s.box->SetCenter({1, 0, 0});
       }},
      {"collider made a trigger", [](SpinScene& s) { s.box->SetIsTrigger(true); }},
      {"collider disabled", [](SpinScene& s) { s.box->SetEnabled(false); }},
      {"collider's object deactivated", [](SpinScene& s) { s.arm->SetActive(false); }},
      {"collider destroyed", [](SpinScene& s) { s.world.Destroy(s.box); }},
      {"collider's object moved",
       [](SpinScene& s) {
         s.arm->transform().SetLocalPosition({0, 0, 3.0f});
       }},
      {"collider's object scaled",
       [](SpinScene& s) {
         s.arm->transform().SetLocalScale({2, 2, 2});
       }},
      {"body scaled",
       [](SpinScene& s) {
         s.body->transform().SetLocalScale({2, 2, 2});
       }},
      {"collider reparented away",
       [](SpinScene& s) { s.arm->SetParent(&s.world.CreateGameObject("elsewhere")); }},
      {"mass set", [](SpinScene& s) { s.body->SetMass(8.0f); }},
      {"centre of mass set",
       [](SpinScene& s) {
         s.body->SetCenterOfMass({0, 0, 1});
       }},
      {"inertia set",
       [](SpinScene& s) {
         s.body->SetInertiaTensor({1, 3, 1});
       }},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.change);
    SpinScene s;
    c.apply(s);
    // Destruction takes effect at the end of a frame: let it, without simulating.
    Physics(s.world).SetAutoSimulation(false);
    s.world.Step(0.02f);
    Physics(s.world).SetAutoSimulation(true);

    const Vector3 centre = s.body->worldCenterOfMass();
    const float inertia = s.body->inertiaTensor().y;
    s.body->AddTorque({0, 0.5f, 0}, ForceMode::Impulse);
    StepSeconds(s.world, 1.0f);
    EXPECT_NEAR(s.body->angularVelocity().y, 0.5f / inertia, 1e-3f / inertia);
    EXPECT_TRUE(Near(s.body->worldCenterOfMass(), centre, 1e-3f))
        << "turned about " << MathTest::Str(centre) << "? now "
        << MathTest::Str(s.body->worldCenterOfMass());
  }
}

// A ball falling onto the floor from 3 m, and a post (a 1 x 2 x 1 box) that hangs 1.5 m under
// whichever body it belongs to: the ball lands on its post (at 2.5 m) only when the post is its
// own, and on the floor (at 0.5 m) otherwise.
struct PostScene {
  World world;
  Rigidbody* ball = nullptr;
  Rigidbody* holder = nullptr;  // a kinematic body far away
  GameObject* post = nullptr;

  PostScene() {
    AddFloor(world);
    ball = &AddBody(world, Shape::Sphere, {0, 3, 0});
    holder = &AddBody(world, Shape::Sphere, {10, 5, 0});
    holder->SetIsKinematic(true);
    post = &world.CreateGameObject("post", &holder->gameObject());
    post->transform().SetLocalPosition({0, -1.5f, 0});
    post->AddComponent<BoxCollider>().SetSize({1.0f, 2.0f, 1.0f});
    world.Step(0.02f);
  }
  void HangUnder(GameObject& parent) {
    post->SetParent(&parent, false);
    post->transform().SetLocalPosition({0, -1.5f, 0});
  }
  GameObject& HipOf(Rigidbody& body) {
    GameObject& hip = world.CreateGameObject("hip", &body.gameObject());
    HangUnder(hip);
    return hip;
  }
};

TEST(HierarchyChangeTest, ACollidersBodyFollowsReparentingAndBodiesOnTheWayUp) {
  struct Case {
    const char* change;
    std::function<void(PostScene&)> apply;
    float restingHeight;
  };
  const Case cases[] = {
      {"post stays with the far body", [](PostScene&) {}, 0.5f},
      {"post reparented to the ball", [](PostScene& s) { s.HangUnder(s.ball->gameObject()); },
       2.5f},
      {"post hung under a plain child of the ball", [](PostScene& s) { s.HipOf(*s.ball); }, 2.5f},
      {"post's parent reparented from the far body to the ball",
       [](PostScene& s) {
         GameObject& hip = s.HipOf(*s.holder);
         s.world.Step(0.02f);
         hip.SetParent(&s.ball->gameObject(), false);
         hip.transform().SetLocalPosition(Vector3::zero());
       },
       2.5f},
      {"a body added on the way up takes the post over",
       [](PostScene& s) {
         GameObject& hip = s.HipOf(*s.ball);
         s.world.Step(0.02f);
         hip.AddComponent<Rigidbody>();
       },
       0.5f},
      {"the post's own body destroyed: the ball's again",
       [](PostScene& s) {
         s.HangUnder(s.ball->gameObject());
         Rigidbody& own = s.post->AddComponent<Rigidbody>();
         s.world.Step(0.02f);
         s.world.Destroy(&own);
       },
       2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PostScene s;
    c.apply(s);
    StepSeconds(s.world, 3.0f);
    EXPECT_NEAR(s.ball->position().y, c.restingHeight, 0.05f);
  }
}

// A joint on an object without a body holds nothing; once the object gets a body the joint holds
// it, and when the body goes and another comes, it holds the new one.
TEST(HierarchyChangeTest, AJointHoldsTheBodyItsObjectGetsLater) {
  World world;
  GameObject& weight = world.CreateGameObject("weight");
  weight.transform().SetPosition({0, 5, 0});
  weight.AddComponent<SphereCollider>();
  weight.AddComponent<Engine::FixedJoint>();
  world.Step(0.02f);
  Rigidbody* body = &weight.AddComponent<Rigidbody>();
  StepSeconds(world, 1.0f);
  EXPECT_NEAR(body->position().y, 5.0f, 0.01f);

  world.Destroy(body);
  world.Step(0.02f);
  body = &weight.AddComponent<Rigidbody>();
  body->SetVelocity({3, 0, 0});
  StepSeconds(world, 1.0f);
  EXPECT_TRUE(Near(body->position(), {0, 5, 0}, 0.01f)) << MathTest::Str(body->position());
}

// A box asleep on a kinematic platform: whatever makes the platform stop holding it wakes it, and
// it falls to the floor below.
TEST(HierarchyChangeTest, ASleeperWakesWhenWhatHeldItStopsBlocking) {
  struct Case {
    const char* change;
    std::function<void(Rigidbody&)> apply;
  };
  const Case cases[] = {
      {"platform turned trigger",
       [](Rigidbody& p) { p.GetComponent<BoxCollider>()->SetIsTrigger(true); }},
      {"platform's collisions off", [](Rigidbody& p) { p.SetDetectCollisions(false); }},
      {"platform made dynamic", [](Rigidbody& p) { p.SetIsKinematic(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    World world;
    AddFloor(world);
    Rigidbody& platform = AddBody(world, Shape::Box, {0, 2, 0});
    platform.SetIsKinematic(true);
    platform.GetComponent<BoxCollider>()->SetSize({4, 0.2f, 4});
    Rigidbody& box = AddBody(world, Shape::Box, {0, 2.6f, 0});
    StepSeconds(world, 2.0f);
    ASSERT_TRUE(box.IsSleeping());
    c.apply(platform);
    StepSeconds(world, 2.0f);
    EXPECT_LT(box.position().y, 1.0f);
  }
}

// A moving kinematic body without collisions passes through sleepers without waking them (the
// lobby's dancing figures next to their resting feet); with collisions it wakes them.
TEST(HierarchyChangeTest, OnlyAMovingBodyThatCollidesWakesTheSleepersItPasses) {
  for (bool collides : {false, true}) {
    SCOPED_TRACE(collides ? "collides" : "no collisions");
    World world;
    AddFloor(world);
    Rigidbody& sleeper = AddBody(world, Shape::Box, {0, 0.5f, 0});
    Rigidbody& mover = AddBody(world, Shape::Sphere, {-3, 0.6f, 0});
    mover.SetIsKinematic(true);
    mover.SetDetectCollisions(collides);
    StepSeconds(world, 1.0f);
    ASSERT_TRUE(sleeper.IsSleeping());
    const Vector3 rest = sleeper.position();
    bool everAwake = false;
    for (int i = 0; i < 100; ++i) {
      mover.MovePosition(mover.position() + Vector3{0.06f, 0, 0});
      world.Step(0.02f);
      everAwake |= !sleeper.IsSleeping();
    }
    EXPECT_EQ(everAwake, collides);
    EXPECT_EQ(Near(sleeper.position(), rest, 1e-3f), !collides)
        << "only a colliding mover pushes the box";
  }
}

}  // namespace
