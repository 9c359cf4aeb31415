// Transform round trips through the hierarchy and the Euler convention (Z, then X, then Y).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Builds small hierarchies and compares the poses that transforms report with known vectors or
// with poses composed afresh. Expected vectors written by hand go through ExpectNear, because
// rotations leave rounding errors. The Composed helpers work from local values alone, and
// ExpectFreshWorldPose compares their results with the reported ones without a tolerance, so a
// pose kept too long shows up. The last test does this before and after each change to a chain,
// and checks the pose stamps as well.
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
  // The offset (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and added to the parent's
  // (10, 0, 0), which gives (12, 0, 0).
  child.transform().SetLocalPosition({0, 0, 1});

  // Parent yaw of 90 degrees turns its forward (+Z) into +X; the scale doubles the offset.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});

  const Vector3 world_point{3, 4, 5};
  ExpectNear(child.transform().TransformPoint(child.transform().InverseTransformPoint(world_point)),
             world_point);

  // The value is a world position, so the parent's pose has to be undone to store it: the local
  // position becomes (0, 0.5, -5).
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

  // Keeping the world pose means new local values: the offset (-4, 2, 3) from a, with a's roll
  // undone, is (2, 4, 3).
  b.SetParent(&a, true);
  ExpectNear(b.transform().position(), {1, 2, 3});
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(a.GetChild(0), &b);

  // The local (2, 4, 3) is kept this time, so b jumps there from (1, 2, 3).
  b.transform().SetParent(nullptr, false);
  // Keeping local values: the local position becomes the world position.
  ExpectNear(b.transform().position(), b.transform().localPosition());
  // Without a parent, b counts as a root again beside a.
  EXPECT_EQ(world.roots().size(), 2u);
}

TEST(TransformTest, EulerConventionMatchesKnownRotations) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  // In the last case roll takes up to left, pitch leaves left alone because it turns about that
  // axis, and yaw takes left to forward.
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw: forward to right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch: forward to down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll: right to up
      // Z first, then X, then Y: roll takes right to up, pitch up to forward, yaw forward to right.
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      {{90, 90, 90}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
  }
  const Quaternion q = Quaternion::Euler(30, 45, 60);
  // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
  const Quaternion composed =
      Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60);
  // A quaternion and its negation are the same rotation, so comparing component by component could
  // fail on equal turns.
  EXPECT_TRUE(Quaternion::SameRotation(q, composed));
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
  Engine::World world;
  Engine::Transform& t = world.CreateGameObject("eye").transform();
  t.SetPosition({0, 0, 0});
  // The argument is a point, and its distance must not matter: ten units away still gives a
  // forward of length one.
  t.LookAt({0, 0, -10});
  ExpectNear(t.forward(), {0, 0, -1});
  // The new aim replaces the old one instead of adding to it, and up stays +Y, so no roll creeps
  // in.
  t.LookAt({3, 0, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
}

// The world pose composed afresh from the local values up the chain, for comparing with what a
// transform has kept.
Engine::Matrix4x4 ComposedMatrix(const Engine::Transform& t) {
  const auto local = Engine::Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  // The parent goes on the left, so a point passes through this node's values first and the root's
  // last.
  if (const Engine::Transform* p = t.parent()) return ComposedMatrix(*p) * local;
  return local;
}

// Composed from the rotations and not taken from the matrix, because uneven scales under turned
// parents shear the matrix.
Quaternion ComposedRotation(const Engine::Transform& t) {
  if (const Engine::Transform* p = t.parent()) return ComposedRotation(*p) * t.localRotation();
  return t.localRotation();
}

// Multiplies the scales axis by axis and leaves out the turns between them. In the chain below,
// the third node gets 1.2 cubed, or 1.728, on x and 0.8 cubed, or 0.512, on y.
Vector3 ComposedScale(const Engine::Transform& t) {
  if (const Engine::Transform* p = t.parent()) {
    return Vector3::Scale(ComposedScale(*p), t.localScale());
  }
  return t.localScale();
}

void ExpectFreshWorldPose(const Engine::Transform& t) {
  // The position goes through the parent's matrix, not this node's own, and a root has no matrix
  // to go through. Another order of operations could round differently and fail the exact
  // comparison.
  const Engine::Transform* p = t.parent();
  const Vector3 position =
      p ? ComposedMatrix(*p).MultiplyPoint3x4(t.localPosition()) : t.localPosition();
  // Kept values are composed exactly as fresh ones, so they match to the bit.
  EXPECT_EQ(t.position(), position);
  EXPECT_EQ(t.rotation(), ComposedRotation(t));
  EXPECT_EQ(t.lossyScale(), ComposedScale(t));
  const Engine::Matrix4x4 matrix = ComposedMatrix(t);
  EXPECT_EQ(t.TransformPoint({1, 2, 3}), matrix.MultiplyPoint3x4({1, 2, 3}));
  EXPECT_EQ(t.InverseTransformPoint({1, 2, 3}), matrix.inverse().MultiplyPoint3x4({1, 2, 3}));
}

// A chain seven deep and a second root; every world pose is read (and kept) before each change,
// then every node must show the change: what is below the changed node follows it, nothing else
// moves.
TEST(TransformTest, WorldPoseFollowsEveryChangeAboveIt) {
  struct Case {
    const char* name;
    std::function<void(std::vector<Engine::GameObject*>&, Engine::GameObject&)> change;
    // Set where the middle node's world position and forward are also compared with those from
    // before the change.
    bool middleKeepsItsPose = false;
  };
  const Case cases[] = {
      {"root moved",
       [](auto& c, auto&) {
         c[0]->transform().SetLocalPosition({4, 5, 6});
       }},
      {"root turned",
       [](auto& c, auto&) {
         c[0]->transform().SetLocalEulerAngles({0, 90, 0});
       }},
      {"root scaled",
       [](auto& c, auto&) {
         c[0]->transform().SetLocalScale({2, 1, 3});
       }},
      {"middle turned",
       [](auto& c, auto&) {
         // The squares of 0.6 and 0.8 add up to 1, so this quaternion already has unit length.
         c[3]->transform().SetLocalRotation({0, 0.6f, 0, 0.8f});
       }},
      {"middle placed in the world",
       [](auto& c, auto&) {
         c[3]->transform().SetPosition({9, 9, 9});
       }},
      {"middle turned in the world",
       [](auto& c, auto&) { c[3]->transform().SetRotation(Quaternion::Euler(10, 20, 30)); }},
      {"middle rotated locally",
       [](auto& c, auto&) {
         c[3]->transform().Rotate({0, 45, 0});
       }},
      {"middle rotated in the world",
       [](auto& c, auto&) {
         c[3]->transform().Rotate({0, 45, 0}, true);
       }},
      {"middle translated",
       [](auto& c, auto&) {
         c[3]->transform().Translate({1, 0, 0});
       }},
      {"middle looking",
       [](auto& c, auto&) {
         c[3]->transform().LookAt({0, 10, 0});
       }},
      {"middle reparented keeping its pose",
       [](auto& c, auto& other) { c[3]->SetParent(other.GetChild(0), true); }, true},
      {"middle reparented keeping its local values",
       [](auto& c, auto& other) { c[3]->SetParent(other.GetChild(0), false); }},
      {"middle made a root", [](auto& c, auto&) { c[3]->SetParent(nullptr, false); }},
      {"new parent moved after a reparent",
       [](auto& c, auto& other) {
         c[3]->SetParent(&other, true);
         // The middle must follow the parent it has now, although its pose was last settled under
         // the move to it.
         other.transform().SetLocalPosition({-3, 0, 1});
       }},
      {"old parent moved after a reparent",
       [](auto& c, auto& other) {
         c[3]->SetParent(&other, true);
         // The middle has left c[2] by now, so this step may move c[2] but not the middle or the
         // nodes below it.
         c[2]->transform().SetLocalPosition({0, -7, 0});
       }},
      {"root moved twice, only the root read between",
       [](auto& c, auto&) {
         c[0]->transform().SetLocalPosition({1, 1, 1});
         (void)c[0]->transform().position();
         // The root is up to date again here while the nodes below have not been read since the
         // first move, so this move must also reach nodes that were already out of date.
         c[0]->transform().SetLocalPosition({2, 2, 2});
       }},
      {"leaf moved",
       [](auto& c, auto&) {
         c[6]->transform().SetLocalPosition({0, 0, 1});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Engine::World world;
    std::vector<Engine::GameObject*> chain;
    for (int i = 0; i < 7; ++i) {
      // The first node is made while the vector is empty, so back() must not be called for it.
      chain.push_back(&world.CreateGameObject("node", i == 0 ? nullptr : chain.back()));
      // Growing values give each node its own pose: the first sits at (1, -0.5, 0.25) and the last
      // at (7, -3.5, 0.25).
      const float f = static_cast<float>(i + 1);
      chain.back()->transform().SetLocalPosition({f, -0.5f * f, 0.25f});
      chain.back()->transform().SetLocalEulerAngles({5 * f, 10 * f, 15 * f});
      chain.back()->transform().SetLocalScale({1.2f, 0.8f, 1.0f});
    }
    Engine::GameObject& other = world.CreateGameObject("other");
    other.transform().SetLocalEulerAngles({0, 0, 30});
    world.CreateGameObject("other child", &other).transform().SetLocalPosition({0, 2, 0});

    // The order is fixed, with the chain at 0 to 6, other at 7 and its first child at 8, so an
    // index means the same node before and after a change. This needs a node newly put under other
    // not to become its first child.
    const auto everyNode = [&] {
      std::vector<const Engine::Transform*> nodes;
      for (const Engine::GameObject* node : chain) nodes.push_back(&node->transform());
      nodes.push_back(&other.transform());
      nodes.push_back(&other.GetChild(0)->transform());
      return nodes;
    };
    for (const Engine::Transform* t : everyNode()) ExpectFreshWorldPose(*t);
    // What a cache keyed on the pose stamps would keep: every node whose pose moved must show a
    // stamp no node has shown before.
    std::vector<uint64_t> stampsBefore;
    std::vector<Engine::Matrix4x4> matricesBefore;
    std::set<uint64_t> seen;
    for (const Engine::Transform* t : everyNode()) {
      stampsBefore.push_back(t->worldPoseStamp());
      matricesBefore.push_back(ComposedMatrix(*t));
      EXPECT_TRUE(seen.insert(stampsBefore.back()).second) << "two nodes share a stamp";
    }
    const Vector3 positionBefore = chain[3]->transform().position();
    const Vector3 forwardBefore = chain[3]->transform().forward();
    test.change(chain, other);
    for (const Engine::Transform* t : everyNode()) ExpectFreshWorldPose(*t);
    const auto nodes = everyNode();
    for (size_t i = 0; i < nodes.size(); ++i) {
      // A node whose matrix did not change may keep its stamp or get a new one, so only moved
      // nodes are checked.
      if (ComposedMatrix(*nodes[i]) == matricesBefore[i]) continue;
      EXPECT_NE(nodes[i]->worldPoseStamp(), stampsBefore[i]) << "node " << i << " moved";
      // Looks among the old stamps of all nodes, because a stamp taken over from another node
      // would make a cache return that node's pose.
      EXPECT_EQ(seen.count(nodes[i]->worldPoseStamp()), 0u) << "node " << i << " moved";
    }
    if (test.middleKeepsItsPose) {
      // Uses a tolerance because the local values were worked out anew under the other parent,
      // which can round.
      ExpectNear(chain[3]->transform().position(), positionBefore);
      ExpectNear(chain[3]->transform().forward(), forwardBefore);
    }
  }
}

}  // namespace
