// Bodies against static scenery: falling to rest, friction, bounce, being carried by a kinematic
// platform, and a whole scene stepped twice giving identical results.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::ForceMode;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::Vector3;
using Engine::World;
using MathTest::Near;
using PhysicsTest::AddBody;
using PhysicsTest::AddFloor;
using PhysicsTest::Physics;
using PhysicsTest::Shape;
using PhysicsTest::StepSeconds;

// The largest |component| of the body's up, right or forward along the world's up: 1 when a
// face (or, for a capsule, its side) lies flat.
float Flatness(const Rigidbody& body) {
  const Quaternion q = body.rotation();
  float best = 0.0f;
  for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
    best = Engine::Mathf::Max(best, std::fabs(Vector3::Dot(q * axis, Vector3::up())));
  }
  return best;
}

struct DropCase {
  Shape shape;
  int capsuleDirection;
  Vector3 tiltDegrees;
  float restHeight;  // centre height at rest on the floor
};

TEST(ContactTest, ReleasedBodiesFallAndComeToRestOnTheFloor) {
  const DropCase cases[] = {
      {Shape::Sphere, 1, {0, 0, 0}, 0.5f},   {Shape::Box, 1, {0, 0, 0}, 0.5f},
      {Shape::Box, 1, {25, 10, 35}, 0.5f},    // lands on an edge, tips onto a face
      {Shape::Capsule, 0, {0, 0, 0}, 0.5f},   // lying
      {Shape::Capsule, 1, {0, 0, 30}, 0.5f},  // tilted upright: topples and lies down
  };
  for (const DropCase& c : cases) {
    World world;
    AddFloor(world);
    Rigidbody& body = AddBody(world, c.shape, {0, 3, 0}, 1.0f, c.capsuleDirection);
    body.transform().SetEulerAngles(c.tiltDegrees);
    StepSeconds(world, 6.0f);
    const std::string label =
        std::string(PhysicsTest::ShapeName(c.shape)) + " tilt " + std::to_string(c.tiltDegrees.z);
    EXPECT_NEAR(body.position().y, c.restHeight, 0.01f) << label;
    EXPECT_LT(body.velocity().magnitude(), 0.01f) << label;
    EXPECT_LT(body.angularVelocity().magnitude(), 0.05f) << label;
    if (c.shape != Shape::Sphere) {
      // Capsules lie on their side (their axis horizontal), boxes on a face.
      const float flat =
          c.shape == Shape::Capsule
              ? 1.0f - std::fabs(Vector3::Dot(
                           body.transform().TransformDirection(
                               c.capsuleDirection == 0 ? Vector3::right() : Vector3::up()),
                           Vector3::up()))
              : Flatness(body);
      EXPECT_NEAR(flat, 1.0f, 0.01f) << label;
    }
    EXPECT_TRUE(body.IsSleeping()) << label;
  }
}

TEST(ContactTest, BodiesRestOnANarrowPostAndOnTopOfAStaticBall) {
  World world;
  // A post narrower than the box standing on it: only the post's corners reach into the box.
  Engine::GameObject& post = world.CreateGameObject("post");
  post.transform().SetPosition({0, 1, 0});
  post.AddComponent<Engine::BoxCollider>().SetSize({0.3f, 2.0f, 0.3f});
  Rigidbody& box = AddBody(world, Shape::Box, {0, 3, 0});
  // A ball on a static sphere's top stays balanced there (no sideways push).
  Engine::GameObject& dome = world.CreateGameObject("dome");
  dome.transform().SetPosition({10, 0, 0});
  dome.AddComponent<Engine::SphereCollider>().SetRadius(1.0f);
  Rigidbody& ball = AddBody(world, Shape::Sphere, {10, 3, 0});
  StepSeconds(world, 3.0f);
  EXPECT_NEAR(box.position().y, 2.5f, 0.01f);
  EXPECT_TRUE(Near(ball.position(), {10, 1.5f, 0}, 0.01f));
}

TEST(ContactTest, FrictionHoldsABoxOnASlopeOrLetsItSlide) {
  struct Case {
    float friction;
    bool slides;
  };
  for (const Case c : {Case{0.9f, false}, Case{0.1f, true}}) {
    World world;
    Engine::GameObject& slope = world.CreateGameObject("slope");
    slope.transform().SetEulerAngles({0, 0, 20});
    auto& slopeBox = slope.AddComponent<Engine::BoxCollider>();
    slopeBox.SetSize({20, 1, 20});
    slopeBox.SetMaterial({c.friction, c.friction, 0});
    Rigidbody& box = AddBody(world, Shape::Box, Vector3::zero());
    box.GetComponent<Engine::BoxCollider>()->SetMaterial({c.friction, c.friction, 0});
    box.transform().SetRotation(slope.transform().rotation());
    box.transform().SetPosition(slope.transform().TransformPoint({0, 1.0f, 0}));
    const Vector3 start = box.position();
    StepSeconds(world, 1.0f);
    const float moved = Vector3::Distance(box.position(), start);
    if (c.slides) {
      EXPECT_GT(moved, 0.5f) << "friction " << c.friction;
    } else {
      EXPECT_LT(moved, 0.02f) << "friction " << c.friction;
    }
  }
}

TEST(ContactTest, BouncinessReturnsTheBallUpwards) {
  struct Case {
    float bounciness;
    float minPeak, maxPeak;  // highest centre after the first impact, dropped from 2.5
  };
  for (const Case c : {Case{0.0f, 0.0f, 0.52f}, Case{1.0f, 2.0f, 2.6f}}) {
    World world;
    AddFloor(world).SetMaterial({0.6f, 0.6f, c.bounciness});
    Rigidbody& ball = AddBody(world, Shape::Sphere, {0, 2.5f, 0});
    ball.GetComponent<Engine::SphereCollider>()->SetMaterial({0.6f, 0.6f, c.bounciness});
    bool hit = false;
    float peak = 0.0f;
    for (int i = 0; i < 150; ++i) {
      world.Step(0.02f);
      if (ball.position().y < 0.55f) hit = true;
      if (hit) peak = Engine::Mathf::Max(peak, ball.position().y);
    }
    ASSERT_TRUE(hit);
    EXPECT_GE(peak, c.minPeak) << "bounciness " << c.bounciness;
    EXPECT_LE(peak, c.maxPeak) << "bounciness " << c.bounciness;
  }
}

// Raises its body with MovePosition at a constant speed.
class Lift final : public Engine::Component {
 public:
  float speed = 1.0f;

 protected:
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    body->MovePosition(body->position() + Vector3::up() * (speed * Engine::Time::fixedDeltaTime()));
  }
};

TEST(ContactTest, AKinematicPlatformCarriesWhatRestsOnIt) {
  World world;
  Engine::GameObject& platform = world.CreateGameObject("platform");
  platform.AddComponent<Engine::BoxCollider>().SetSize({4, 0.5f, 4});
  auto& platformBody = platform.AddComponent<Rigidbody>();
  platformBody.SetIsKinematic(true);
  Rigidbody& box = AddBody(world, Shape::Box, {0, 0.75f, 0});
  StepSeconds(world, 1.0f);
  EXPECT_NEAR(box.position().y, 0.75f, 0.01f);
  ASSERT_TRUE(box.IsSleeping());
  platform.AddComponent<Lift>();
  StepSeconds(world, 2.0f);
  EXPECT_NEAR(platformBody.position().y, 2.0f, 1e-3f);
  EXPECT_NEAR(box.position().y, 2.75f, 0.02f);
}

// A small scene with every kind of body, joint and contact, as a list of poses after 3 s.
std::vector<float> RunScene() {
  World world;
  AddFloor(world);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 4; ++i) {
    Rigidbody& b = AddBody(world, static_cast<Shape>(i % 3),
                           {static_cast<float>(i) * 1.5f, 2.0f + i, 0.3f * i});
    b.transform().SetEulerAngles({17.0f * i, 29.0f * i, 11.0f * i});
    b.AddForce({1, 0, -2}, ForceMode::Impulse);
    bodies.push_back(&b);
  }
  Rigidbody& anchor = AddBody(world, Shape::Sphere, {-3, 4, 0});
  anchor.SetIsKinematic(true);
  Rigidbody& bob = AddBody(world, Shape::Box, {-1, 4, 0});
  auto& hinge = bob.gameObject().AddComponent<Engine::HingeJoint>();
  hinge.SetConnectedBody(&anchor);
  hinge.SetAnchor({-2, 0, 0});
  hinge.SetAxis({0, 0, 1});
  Rigidbody& tail = AddBody(world, Shape::Capsule, {-1, 3, 0});
  tail.gameObject().AddComponent<Engine::FixedJoint>().SetConnectedBody(&bob);
  bodies.push_back(&bob);
  bodies.push_back(&tail);
  StepSeconds(world, 3.0f);
  std::vector<float> state;
  for (const Rigidbody* b : bodies) {
    const Vector3 p = b->position();
    const Quaternion q = b->rotation();
    const Vector3 v = b->velocity();
    state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z});
  }
  return state;
}

TEST(ContactTest, TheSameSceneSteppedTwiceGivesIdenticalResults) {
  const std::vector<float> first = RunScene();
  const std::vector<float> second = RunScene();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
  // The scene did move: the thrown bodies left where they started.
  EXPECT_NE(first[0], 0.0f);
}

}  // namespace

// A pair set apart passes through each other (a skin's feet and its own body) while everything
// else still collides; the setting is dropped with either collider.
TEST(ContactTest, IgnoredPairsPassThroughEachOtherUntilEitherColliderGoes) {
  World world;
  Engine::BoxCollider& floor = AddFloor(world);
  Rigidbody& ghost = AddBody(world, Shape::Box, {0, 3, 0});
  Rigidbody& solid = AddBody(world, Shape::Box, {3, 3, 0});
  auto* ghostCollider = ghost.gameObject().GetComponent<Engine::Collider>();
  Engine::PhysicsWorld::IgnoreCollision(*ghostCollider, floor);
  EXPECT_TRUE(ghostCollider->IsIgnoring(floor));
  EXPECT_TRUE(floor.IsIgnoring(*ghostCollider)) << "both ways";
  StepSeconds(world, 1.5f);
  EXPECT_LT(ghost.position().y, -1.0f) << "fell through the floor";
  EXPECT_NEAR(solid.position().y, 0.5f, 0.01f) << "rests on it";

  Engine::PhysicsWorld::IgnoreCollision(*ghostCollider, floor, false);
  EXPECT_FALSE(floor.IsIgnoring(*ghostCollider));
  Engine::PhysicsWorld::IgnoreCollision(*solid.gameObject().GetComponent<Engine::Collider>(),
                                        floor);
  world.DestroyImmediate(&solid.gameObject());
  // A body made after the ignored one went (perhaps where it lived in memory) collides.
  Rigidbody& late = AddBody(world, Shape::Box, {-3, 3, 0});
  StepSeconds(world, 1.5f);
  EXPECT_NEAR(late.position().y, 0.5f, 0.01f);
}
