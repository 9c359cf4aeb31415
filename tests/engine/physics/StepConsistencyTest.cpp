// The step takes shortcuts where it can (a world of kinematic bodies alone skips the solver); each
// shortcut must land every body exactly where the full step would, with the same velocities.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::ForceMode;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::Vector3;
using Engine::World;
using PhysicsTest::AddBody;
using PhysicsTest::Shape;

// Kinematic bodies as a game moves them: a parent body carrying a child body, and a capsule
// whose centre of mass sits off its pivot (its velocity includes the turn of that offset).
struct KinematicRig {
  World world;
  std::vector<Rigidbody*> bodies;

  // With `witness`, a dynamic ball far away makes every step a full one.
  explicit KinematicRig(bool witness) {
    PhysicsTest::Physics(world).SetGravity(Vector3::zero());
    Rigidbody& parent = AddBody(world, Shape::Box, {0, 1, 0});
    Rigidbody& child = AddBody(world, Shape::Sphere, {0, 2, 0});
    child.transform().SetParent(&parent.transform());
    Rigidbody& offset = AddBody(world, Shape::Capsule, {3, 1, 0}, 1.0f, 0);
    offset.GetComponent<Engine::CapsuleCollider>()->SetCenter({0.5f, 0, 0});
    for (Rigidbody* b : {&parent, &child, &offset}) {
      b->SetIsKinematic(true);
      bodies.push_back(b);
    }
    if (witness) AddBody(world, Shape::Sphere, {1000, 0, 0}).SetSleepThreshold(0.0f);
  }
};

struct KinematicStepCase {
  const char* what;
  std::function<void(KinematicRig&)> apply;
};

TEST(StepConsistencyTest, KinematicBodiesAloneStepAsInAWorldWithADynamicBody) {
  const Quaternion turn = Quaternion::Euler(0, 30, 10);
  const KinematicStepCase steps[] = {
      {"nothing moves", [](KinematicRig&) {}},
      {"parent and child moved",
       [turn](KinematicRig& r) {
         r.bodies[0]->MovePosition({0.5f, 1, 0});
         r.bodies[0]->MoveRotation(turn);
         r.bodies[1]->MovePosition({0.5f, 2.5f, 0.25f});
       }},
      {"parent moved alone, carrying its child",
       [](KinematicRig& r) {
         r.bodies[0]->MovePosition({0, 1.5f, 1});
       }},
      {"offset body turned", [turn](KinematicRig& r) { r.bodies[2]->MoveRotation(turn); }},
      {"a collider added as it turns (its centre of mass moves)",
       [](KinematicRig& r) {
         Engine::GameObject& arm = r.world.CreateGameObject("arm", &r.bodies[2]->gameObject());
         arm.transform().SetLocalPosition({0, 0, 1});
         arm.AddComponent<Engine::BoxCollider>();
         r.bodies[2]->MoveRotation(Quaternion::identity());
       }},
      {"that collider switched off as it turns back",
       [turn](KinematicRig& r) {
         r.bodies[2]->gameObject().GetComponentInChildren<Engine::BoxCollider>()->SetEnabled(false);
         r.bodies[2]->MoveRotation(turn);
       }},
      {"moved onto its own pose",
       [](KinematicRig& r) { r.bodies[2]->MovePosition(r.bodies[2]->position()); }},
      {"teleported by its transform",
       [](KinematicRig& r) {
         r.bodies[1]->transform().SetPosition({-1, 0, 0});
       }},
      // Nothing applied waits on a kinematic body for the shortcut to drop.
      {"force added while kinematic",
       [](KinematicRig& r) {
         r.bodies[2]->AddForce({100, 0, 0}, ForceMode::VelocityChange);
       }},
      {"made dynamic", [](KinematicRig& r) { r.bodies[2]->SetIsKinematic(false); }},
      {"made kinematic again and moved",
       [](KinematicRig& r) {
         r.bodies[2]->SetIsKinematic(true);
         r.bodies[2]->MovePosition({3, 2, 0});
       }},
  };
  KinematicRig alone(false), full(true);
  for (const KinematicStepCase& step : steps) {
    SCOPED_TRACE(step.what);
    step.apply(alone);
    step.apply(full);
    alone.world.Step(0.02f);
    full.world.Step(0.02f);
    for (size_t i = 0; i < alone.bodies.size(); ++i) {
      SCOPED_TRACE("body " + std::to_string(i));
      const Rigidbody& a = *alone.bodies[i];
      const Rigidbody& f = *full.bodies[i];
      EXPECT_EQ(a.position(), f.position());
      EXPECT_EQ(a.rotation(), f.rotation());
      EXPECT_EQ(a.velocity(), f.velocity());
      EXPECT_EQ(a.angularVelocity(), f.angularVelocity());
    }
  }
  // The moves above did arrive (a world that moved nothing would also compare equal).
  EXPECT_EQ(alone.bodies[2]->position(), (Vector3{3, 2, 0}));
  EXPECT_GT(alone.bodies[2]->velocity().magnitude(), 1.0f);
}

}  // namespace
