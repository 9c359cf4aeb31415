// Transform round trips through the hierarchy and the Euler convention (Z, then X, then Y).
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  Engine::World world;
  Engine::GameObject& parent = world.CreateGameObject("parent");
  Engine::GameObject& child = world.CreateGameObject("child", &parent);
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalPosition({0, 0, 1});

  // Parent yaw of 90 degrees turns its forward (+Z) into +X; the scale doubles the offset.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});

  const Vector3 world_point{3, 4, 5};
  ExpectNear(child.transform().TransformPoint(child.transform().InverseTransformPoint(world_point)),
             world_point);

  child.transform().SetPosition({0, 1, 0});
  ExpectNear(child.transform().position(), {0, 1, 0});
}

TEST(TransformTest, SetParentKeepsOrDropsTheWorldPose) {
  Engine::World world;
  Engine::GameObject& a = world.CreateGameObject("a");
  Engine::GameObject& b = world.CreateGameObject("b");
  a.transform().SetPosition({5, 0, 0});
  a.transform().SetEulerAngles({0, 0, 90});
  b.transform().SetPosition({1, 2, 3});

  b.SetParent(&a, true);
  ExpectNear(b.transform().position(), {1, 2, 3});
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(a.GetChild(0), &b);

  b.transform().SetParent(nullptr, false);
  // Keeping local values: the local position becomes the world position.
  ExpectNear(b.transform().position(), b.transform().localPosition());
  EXPECT_EQ(world.roots().size(), 2u);
}

TEST(TransformTest, EulerConventionMatchesKnownRotations) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw: forward to right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch: forward to down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll: right to up
      // Z first, then X, then Y: roll takes right to up, pitch up to forward, yaw forward to right.
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      {{90, 90, 90}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
  }
  const Quaternion q = Quaternion::Euler(30, 45, 60);
  const Quaternion composed =
      Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60);
  EXPECT_TRUE(Quaternion::SameRotation(q, composed));
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
  Engine::World world;
  Engine::Transform& t = world.CreateGameObject("eye").transform();
  t.SetPosition({0, 0, 0});
  t.LookAt({0, 0, -10});
  ExpectNear(t.forward(), {0, 0, -1});
  t.LookAt({3, 0, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
}

}  // namespace
