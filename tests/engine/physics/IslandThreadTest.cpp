// Islands solved on worker threads land every body and joint exactly where the main thread alone
// puts them: two copies of each world, one stepped with no workers and one with three, are
// compared bit for bit after every step (run under the thread sanitizer).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/SameBits.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::ConfigurableJoint;
using Engine::ConfigurableJointMotion;
using Engine::Joint;
using Engine::Rigidbody;
using Engine::SameBits;
using Engine::Vector3;
using Engine::World;
using PhysicsTest::AddBody;
using PhysicsTest::Physics;
using PhysicsTest::Shape;

// One copy of a test world. The pointers refer to objects created in `world`, and the order of
// `bodies` and `joints` matters: two rigs are compared index by index, so both must be filled by
// the same calls.
struct Rig {
  World world;
  std::vector<Rigidbody*> bodies;
  std::vector<Joint*> joints;
  std::vector<Rigidbody*> chainStarts;
  Rigidbody* mover = nullptr;  // a kinematic body the script moves
};

// A ragdoll-like chain of six capsules laid out along x, each jointed to the one before it: a
// socket with a soft rotation drive (as a muscle), with a hinge and a weld among them.
Rigidbody& AddChain(Rig& rig, Vector3 start, Rigidbody* hangFrom = nullptr) {
  // Null for a free chain, whose first capsule then gets no joint: five joints in all. A chain
  // hung from a body has six.
  Rigidbody* previous = hangFrom;
  Rigidbody* first = nullptr;
  for (int k = 0; k < 6; ++k) {
    Rigidbody& body = AddBody(rig.world, Shape::Capsule,
                              start + Vector3{0.45f * static_cast<float>(k), 0, 0}, 1.0f, 0);
    body.gameObject().GetComponent<Engine::CapsuleCollider>()->SetHeight(0.4f);
    body.gameObject().GetComponent<Engine::CapsuleCollider>()->SetRadius(0.1f);
    rig.bodies.push_back(&body);
    if (first == nullptr) first = &body;
    if (previous != nullptr || hangFrom != nullptr) {
      Joint* joint = nullptr;
      // Capsule 2 gets the hinge and capsule 4 the weld; the others that have a joint get sockets.
      if (k == 2) {
        auto& hinge = body.gameObject().AddComponent<Engine::HingeJoint>();
        hinge.SetAxis({0, 0, 1});
        hinge.SetUseLimits(true);
        hinge.SetLimits({-40.0f, 60.0f});
        joint = &hinge;
      } else if (k == 4) {
        joint = &body.gameObject().AddComponent<Engine::FixedJoint>();
      } else {
        auto& socket = body.gameObject().AddComponent<ConfigurableJoint>();
        socket.SetLinearMotion(ConfigurableJointMotion::Locked);
        socket.SetSlerpDrive({40.0f, 0.5f, 1e4f});
        joint = &socket;
      }
      joint->SetConnectedBody(previous);
      // Half the 0.45 spacing back along the capsule's own x, so the joint sits midway between the
      // two centres: for k = 1, at 0.45 - 0.225 = 0.225 from the start.
      joint->SetAnchor({-0.225f, 0, 0});
      rig.joints.push_back(joint);
    }
    previous = &body;
  }
  rig.chainStarts.push_back(first);
  return *first;
}

// One first body pinned to a world point (a joint without a connected body).
void PinToWorld(Rig& rig, Rigidbody& body) {
  auto& pin = body.gameObject().AddComponent<ConfigurableJoint>();
  pin.SetLinearMotion(ConfigurableJointMotion::Locked);
  pin.SetAnchor({-0.225f, 0, 0});
  // Listed with the chain's joints so that the pin's force and torque are compared too.
  rig.joints.push_back(&pin);
}

Rigidbody& AddKinematicBox(Rig& rig, Vector3 at, Vector3 size) {
  Rigidbody& box = AddBody(rig.world, Shape::Box, at);
  box.gameObject().GetComponent<Engine::BoxCollider>()->SetSize(size);
  box.SetIsKinematic(true);
  // Takes an index in `bodies` like a capsule does, so adding a box before a chain shifts the
  // chain's indices.
  rig.bodies.push_back(&box);
  return box;
}

// `build` and `script` run once for each of the two rigs, so they must depend only on their
// arguments; anything random or kept between calls would make the rigs differ by itself.
struct IslandCase {
  const char* what;
  std::function<void(Rig&)> build;
  std::function<void(Rig&, int)> script;  // before each step
  size_t islandsAtStart;                  // in the first step
  bool sleepsAndWakes;                    // some body falls asleep and wakes again
};

// Stands in where nothing is scripted: the loop calls `script` at every step, and calling an empty
// std::function throws.
void Nothing(Rig&, int) {}

const IslandCase kCases[] = {
    {"four chains falling onto the floor",
     [](Rig& r) {
       PhysicsTest::AddFloor(r.world);
       // The chains lie 1 m apart in z and start at heights 0.6 to 1.5, clear of the floor and
       // each other, so each is its own island at first.
       for (int i = 0; i < 4; ++i)
         AddChain(r, {0, 0.6f + 0.3f * static_cast<float>(i), 1.0f * static_cast<float>(i)});
     },
     Nothing, 4, false},
    {"two chains hanging from one moving kinematic body, one free chain",
     [](Rig& r) {
       Rigidbody& hook = AddKinematicBox(r, {0, 4, 0}, {0.2f, 0.2f, 0.2f});
       r.mover = &hook;
       // Both chains joined to the hook count as one island; with the free chain that makes the
       // expected two.
       AddChain(r, {0.3f, 4, 0}, &hook);
       AddChain(r, {0.3f, 4, 0.5f}, &hook);
       AddChain(r, {0, 2, 3});
     },
     [](Rig& r, int step) {
       // The target comes from the step number: 0.02 m per 0.02 s step, or 1 m/s.
       r.mover->MovePosition({0.02f * static_cast<float>(step + 1), 4, 0});
     },
     2, false},
    {"chains on a still kinematic box, on a sliding one and on the floor",
     [](Rig& r) {
       PhysicsTest::AddFloor(r.world);
       AddKinematicBox(r, {1, 0.25f, 0}, {3, 0.5f, 3});
       AddChain(r, {0, 0.8f, 0});
       AddChain(r, {0, 0.8f, 0.8f});
       r.mover = &AddKinematicBox(r, {1, 0.25f, 4}, {3, 0.5f, 1});
       AddChain(r, {0, 0.8f, 4});
       AddChain(r, {0, 0.4f, 7});
     },
     [](Rig& r, int step) {
       // Steps 0 to 30 let the chain drop onto the box (top at 0.5) before it slides away at 0.5
       // m/s.
       if (step > 30) r.mover->MovePosition({1 + 0.01f * static_cast<float>(step - 30), 0.25f, 4});
     },
     4, false},
    {"a chain asleep next to a swinging one, woken by a box sliding into it",
     [](Rig& r) {
       PhysicsTest::AddFloor(r.world);
       AddChain(r, {0, 0.1f, 0});
       Rigidbody& swinging = AddChain(r, {0, 3, 3});
       PinToWorld(r, swinging);
       // Bodies 6 to 11 are the swinging chain, being the second one built. A zero threshold keeps
       // it awake while the first chain falls asleep.
       for (size_t k = 6; k < 12; ++k) r.bodies[k]->SetSleepThreshold(0.0f);
       r.mover = &AddKinematicBox(r, {-3, 0.3f, 0}, {0.5f, 0.6f, 0.5f});
     },
     [](Rig& r, int step) {
       // The first 151 steps, about 3 s, give the chain on the floor time to fall asleep. The
       // box's front face then goes from x = -2.75 at 0.03 per step and reaches x = 0, the first
       // capsule's starting centre, at step 242, inside the 260 steps of the test.
       if (step > 150)
         r.mover->MovePosition({-3 + 0.03f * static_cast<float>(step - 150), 0.3f, 0});
     },
     2, true},
    {"chains pinned to the world",
     [](Rig& r) {
       for (int i = 0; i < 3; ++i) PinToWorld(r, AddChain(r, {0, 3, 1.0f * static_cast<float>(i)}));
     },
     Nothing, 3, false},
};

// A failed ASSERT returns from this function only, so the caller has to check for a fatal failure
// itself. The loops run over the serial rig's lists and rely on the threaded rig's being as long.
void ExpectSame(const Rig& serial, const Rig& threaded, const std::string& where) {
  for (size_t i = 0; i < serial.bodies.size(); ++i) {
    const Rigidbody& a = *serial.bodies[i];
    const Rigidbody& b = *threaded.bodies[i];
    ASSERT_TRUE(SameBits(a.position(), b.position()) && SameBits(a.rotation(), b.rotation()))
        << where << ", body " << i << " pose";
    ASSERT_TRUE(SameBits(a.velocity(), b.velocity()) &&
                SameBits(a.angularVelocity(), b.angularVelocity()))
        << where << ", body " << i << " velocity";
    ASSERT_EQ(a.IsSleeping(), b.IsSleeping()) << where << ", body " << i;
  }
  for (size_t j = 0; j < serial.joints.size(); ++j) {
    const Joint& a = *serial.joints[j];
    const Joint& b = *threaded.joints[j];
    ASSERT_TRUE(SameBits(a.currentForce(), b.currentForce()) &&
                SameBits(a.currentTorque(), b.currentTorque()))
        << where << ", joint " << j;
  }
}

TEST(IslandThreadTest, WorkerThreadsChangeNoBitOfTheStep) {
  for (const IslandCase& c : kCases) {
    Rig serial, threaded;
    Physics(serial.world).SetWorkerThreads(0);
    Physics(threaded.world).SetWorkerThreads(3);
    // Every step with two busy islands goes to the workers, however small.
    Physics(threaded.world).SetParallelMinCost(0);
    c.build(serial);
    c.build(threaded);
    std::vector<bool> slept(serial.bodies.size(), false);
    bool woke = false, parallel = false;
    for (int step = 0; step < 260; ++step) {
      c.script(serial, step);
      c.script(threaded, step);
      serial.world.Step(0.02f);
      threaded.world.Step(0.02f);
      // Checked in the first step only, since contacts and sleep can change the islands later.
      if (step == 0) {
        EXPECT_EQ(Physics(threaded.world).lastIslandCount(), c.islandsAtStart) << c.what;
        EXPECT_EQ(Physics(serial.world).lastIslandCount(), c.islandsAtStart) << c.what;
      }
      EXPECT_FALSE(Physics(serial.world).lastStepParallel()) << c.what;
      // One parallel step in the whole run is enough, as sleeping or merging islands may leave
      // later steps with fewer than two busy ones.
      parallel = parallel || Physics(threaded.world).lastStepParallel();
      ExpectSame(serial, threaded, std::string(c.what) + ", step " + std::to_string(step));
      if (testing::Test::HasFatalFailure()) return;
      for (size_t i = 0; i < serial.bodies.size(); ++i) {
        const bool sleeping = serial.bodies[i]->IsSleeping();
        // Counts only a body that slept after an earlier step and is awake now; one awake since
        // the start does not. Looking at the serial rig is enough, as ExpectSame has just matched
        // the sleep states.
        woke = woke || (slept[i] && !sleeping);
        slept[i] = slept[i] || sleeping;
      }
    }
    // Without this the comparison could pass with both worlds solved on the main thread.
    EXPECT_TRUE(parallel) << c.what << ": the workers never took part";
    if (c.sleepsAndWakes) {
      EXPECT_TRUE(woke) << c.what << ": no body slept and woke again";
    }
  }
}

}  // namespace
