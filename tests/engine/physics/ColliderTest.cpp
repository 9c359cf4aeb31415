// Collider geometry and scene queries: world bounds, closest points, rays and overlaps.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using Engine::BoxCollider;
using Engine::CapsuleCollider;
using Engine::Collider;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Engine::SphereCollider;
using Engine::Vector3;
using Engine::World;
using MathTest::Near;
using PhysicsTest::Physics;

// The query scene: a floor (top at y = 0), a ball, a box turned 45 degrees about Y, an upright
// capsule and a trigger ball.
class QueryScene : public ::testing::Test {
 protected:
  // The volumes are spaced so that a query can single one out, and the expected numbers in the
  // tests derive from these positions and sizes. The order of creation matters as well, because
  // overlap results are listed in the order the colliders were enabled, with the floor first.
  QueryScene() {
    floor = &PhysicsTest::AddFloor(world, 0.0f, {20, 1, 20});
    ball = &Make<SphereCollider>("ball", {0, 1, 5});
    ball->SetRadius(1.0f);
    box = &Make<BoxCollider>("box", {5, 1, 0});
    box->SetSize({2, 2, 2});
    // Turned by 45 degrees, the box has vertical edges facing along X and Z, at sqrt(2) from its
    // centre instead of 1.
    box->transform().SetEulerAngles({0, 45, 0});
    capsule = &Make<CapsuleCollider>("capsule", {-5, 1, 0});
    // The height includes the round caps, so the capsule runs from y = -0.5 to 2.5 and dips into
    // the floor.
    capsule->SetHeight(3.0f);
    capsule->SetRadius(0.5f);
    trigger = &Make<SphereCollider>("trigger", {0, 1, -5});
    trigger->SetRadius(1.0f);
    trigger->SetIsTrigger(true);
  }

  // Creates a named object at the position and returns its new collider. The object belongs to the
  // world, and the name is what the raycast cases compare against.
  template <class C>
  C& Make(const char* name, Vector3 position) {
    Engine::GameObject& go = world.CreateGameObject(name);
    go.transform().SetPosition(position);
    return go.AddComponent<C>();
  }

  // The pointers below refer to components inside this world. Each test gets a fresh fixture, so a
  // test may disable, scale or turn the colliders without affecting the others.
  World world;
  BoxCollider* floor;
  SphereCollider* ball;
  BoxCollider* box;
  CapsuleCollider* capsule;
  SphereCollider* trigger;
};

TEST_F(QueryScene, RaycastReportsTheNearestHit) {
  const float r2 = std::sqrt(2.0f);
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float maxDistance;
    QueryTriggerInteraction triggers;
    const char* collider;  // null: no hit
    Vector3 point, normal;
    float distance;
  };
  // The {0, -3, 0} ray shows that the direction's length does not scale the distance, which is
  // still 5. The turned box's near face satisfies (5 - x) + z = sqrt(2), so at z = 0.5 it is hit
  // at x = 5 - (sqrt(2) - 0.5), about 4.09. The ball's surface is 4 away, so a limit of 3.9 misses
  // it. A ray starting inside a collider does not report that collider, and a zero direction hits
  // nothing.
  const Case cases[] = {
      {"ball ahead",
       {0, 1, 0},
       {0, 0, 1},
       100,
       QueryTriggerInteraction::UseGlobal,
       "ball",
       {0, 1, 4},
       {0, 0, -1},
       4},
      {"floor below",
       {0, 5, 0},
       {0, -3, 0},
       100,
       QueryTriggerInteraction::UseGlobal,
       "floor",
       {0, 0, 0},
       {0, 1, 0},
       5},
      {"turned box face",
       {0, 1, 0.5f},
       {1, 0, 0},
       100,
       QueryTriggerInteraction::UseGlobal,
       "box",
       {5 - (r2 - 0.5f), 1, 0.5f},
       {-1 / r2, 0, 1 / r2},
       5 - (r2 - 0.5f)},
      {"capsule side",
       {-2, 1, 0},
       {-1, 0, 0},
       100,
       QueryTriggerInteraction::UseGlobal,
       "capsule",
       {-4.5f, 1, 0},
       {1, 0, 0},
       2.5f},
      {"capsule cap",
       {-5, 5, 0},
       {0, -1, 0},
       100,
       QueryTriggerInteraction::UseGlobal,
       "capsule",
       {-5, 2.5f, 0},
       {0, 1, 0},
       2.5f},
      {"too short",
       {0, 1, 0},
       {0, 0, 1},
       3.9f,
       QueryTriggerInteraction::UseGlobal,
       nullptr,
       {},
       {},
       0},
      {"trigger hit by default",
       {0, 1, 0},
       {0, 0, -1},
       100,
       QueryTriggerInteraction::UseGlobal,
       "trigger",
       {0, 1, -4},
       {0, 0, 1},
       4},
      {"trigger ignored",
       {0, 1, 0},
       {0, 0, -1},
       100,
       QueryTriggerInteraction::Ignore,
       nullptr,
       {},
       {},
       0},
      {"starting inside the ball",
       {0, 1, 5},
       {0, 0, 1},
       100,
       QueryTriggerInteraction::UseGlobal,
       nullptr,
       {},
       {},
       0},
      {"zero direction",
       {0, 1, 0},
       {0, 0, 0},
       100,
       QueryTriggerInteraction::UseGlobal,
       nullptr,
       {},
       {},
       0},
      {"pointing away from everything",
       {0, 1, 0},
       {0, 1, 0},
       100,
       QueryTriggerInteraction::UseGlobal,
       nullptr,
       {},
       {},
       0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found =
        Physics(world).Raycast(c.origin, c.direction, hit, c.maxDistance, c.triggers);
    ASSERT_EQ(found, c.collider != nullptr) << c.what;
    // Without a hit there is no collider to read a name from, and the remaining expectations do
    // not apply.
    if (!found) continue;
    EXPECT_EQ(hit.collider->name(), c.collider) << c.what;
    EXPECT_TRUE(Near(hit.point, c.point, 1e-4f)) << c.what;
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f)) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
  }
}

TEST_F(QueryScene, RaycastAllListsEveryHitNearestFirstAndOverlapSphereFindsTouchingVolumes) {
  // Straight down through the trigger ball onto the floor.
  const auto hits = Physics(world).RaycastAll({0, 5, -5}, {0, -1, 0});
  // Stops the test before the indexing below if a hit is missing. The trigger's top is 3 below the
  // origin and the floor 5 below it, hence the order.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, trigger);
  EXPECT_EQ(hits[1].collider, floor);

  // The ball's surface is nearest at z = 4: a radius of 0.6 from z = 3.5 reaches 4.1, while 0.4 in
  // the next check ends at 3.9.
  EXPECT_EQ(Physics(world).OverlapSphere({0, 1, 3.5f}, 0.6f), std::vector<Collider*>{ball});
  EXPECT_TRUE(Physics(world).OverlapSphere({0, 1, 3.5f}, 0.4f).empty());
  EXPECT_EQ(Physics(world).OverlapSphere({0, 1, -5}, 0.1f, QueryTriggerInteraction::Ignore),
            std::vector<Collider*>{});
  // Inside the capsule and resting on the floor: both, in the order they were enabled.
  EXPECT_EQ(Physics(world).OverlapSphere({-5, 0.2f, 0}, 0.3f),
            (std::vector<Collider*>{floor, capsule}));
  // A disabled collider is not found.
  capsule->SetEnabled(false);
  // No step runs in between, so the query itself must notice the change.
  EXPECT_EQ(Physics(world).OverlapSphere({-5, 0.2f, 0}, 0.3f), std::vector<Collider*>{floor});
}

TEST_F(QueryScene, ClosestPointsOnVolumesAndOnTheirBounds) {
  const float r2 = std::sqrt(2.0f);
  struct Case {
    const char* what;
    Collider* collider;
    Vector3 query, closest, onBounds;
  };
  // ClosestPointOnBounds works on the axis-aligned box around the collider, so it can differ from
  // the point on the shape. For the diagonal ball query the shape gives a point on the sphere, and
  // the bounds give their corner {1, 2, 5}. For {4, 1, 2} the turned box gives a point on its
  // slanted face, while the bounds already contain x = 4 and only pull z back to sqrt(2). A query
  // point inside the ball comes back unchanged from both.
  const Case cases[] = {
      {"ball, outside", ball, {0, 1, 9}, {0, 1, 6}, {0, 1, 6}},
      {"ball, diagonal: the bounds' corner is nearer",
       ball,
       {3, 4, 5},
       {1 / r2, 1 + 1 / r2, 5},
       {1, 2, 5}},
      {"ball, inside", ball, {0.2f, 1.1f, 5.3f}, {0.2f, 1.1f, 5.3f}, {0.2f, 1.1f, 5.3f}},
      {"turned box, towards a corner", box, {0, 1, 0}, {5 - r2, 1, 0}, {5 - r2, 1, 0}},
      {"turned box, towards a face", box, {4, 1, 2}, {5.5f - 1 / r2, 1, 0.5f + 1 / r2}, {4, 1, r2}},
      {"capsule, beside", capsule, {-5, 1.5f, 3}, {-5, 1.5f, 0.5f}, {-5, 1.5f, 0.5f}},
      {"capsule, above the cap", capsule, {-5, 9, 0}, {-5, 2.5f, 0}, {-5, 2.5f, 0}},
      {"floor, below it", floor, {1, -3, 2}, {1, -1, 2}, {1, -1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.collider->ClosestPoint(c.query), c.closest, 1e-4f)) << c.what;
    EXPECT_TRUE(Near(c.collider->ClosestPointOnBounds(c.query), c.onBounds, 1e-4f)) << c.what;
  }
}

TEST_F(QueryScene, WorldBoundsFollowRotationAndScale) {
  const float r2 = std::sqrt(2.0f);
  // Half sizes of 1 turned by 45 degrees reach cos + sin = sqrt(2) along X and Z; the height is
  // unaffected.
  EXPECT_TRUE(Near(box->bounds().extents, {r2, 1, r2}, 1e-5f));
  EXPECT_TRUE(Near(capsule->bounds().extents, {0.5f, 1.5f, 0.5f}));
  // Direction 0 lays the capsule along X, so the X scale now stretches its height.
  capsule->SetDirection(0);
  capsule->transform().SetLocalScale({2, 1, 3});
  // Height 3 scaled by 2 along X; the radius by the larger of the other scales (3).
  EXPECT_TRUE(Near(capsule->bounds().extents, {3, 1.5f, 1.5f}));
  ball->SetCenter({0, 1, 0});
  ball->transform().SetLocalScale({1, 2, 1});
  // The local centre is scaled before the position is added: 1 * 2 + 1 = 3.
  EXPECT_TRUE(Near(ball->bounds().center, {0, 3, 5}));
  // A sphere stays a sphere under uneven scale: the largest factor, 2, applies to the radius on
  // every axis.
  EXPECT_TRUE(Near(ball->bounds().extents, {2, 2, 2}));
}

TEST(ColliderTest, AttachedRigidbodyIsTheNearestBodyUpTheHierarchy) {
  World world;
  Engine::GameObject& root = world.CreateGameObject("root");
  auto& body = root.AddComponent<Engine::Rigidbody>();
  // The child has no body of its own, so its collider has to find the one on its parent.
  Engine::GameObject& child = world.CreateGameObject("child", &root);
  auto& childCollider = child.AddComponent<BoxCollider>();
  Engine::GameObject& loose = world.CreateGameObject("loose");
  auto& looseCollider = loose.AddComponent<SphereCollider>();
  EXPECT_EQ(childCollider.attachedRigidbody(), &body);
  EXPECT_EQ(looseCollider.attachedRigidbody(), nullptr);
  // A child collider off the body's pivot moves the centre of mass there.
  child.transform().SetLocalPosition({0, 2, 0});
  // The child's box is the body's only collider, so the centre of mass is the centre of that box,
  // and it follows the move without a step.
  EXPECT_TRUE(Near(body.worldCenterOfMass(), {0, 2, 0}));
}

}  // namespace
