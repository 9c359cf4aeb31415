// Axis-aligned boxes: closest points, distances, growth and intersection.
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Bounds;
using Engine::Vector3;

// A box from (-1, 0, 2) to (3, 2, 4).
const Bounds kBox{{1, 1, 3}, {4, 2, 2}};

TEST(BoundsTest, SizeMinAndMax) {
  // Extents are half the size: a size of (4, 2, 2) gives (2, 1, 1), and the corners are the centre
  // minus and plus them, so min is (1 - 2, 1 - 1, 3 - 1) = (-1, 0, 2).
  EXPECT_EQ(kBox.extents, Vector3(2, 1, 1));
  EXPECT_EQ(kBox.size(), Vector3(4, 2, 2));
  EXPECT_EQ(kBox.min(), Vector3(-1, 0, 2));
  EXPECT_EQ(kBox.max(), Vector3(3, 2, 4));
  // Exact equality works because the values of this box and their halves are whole numbers, which
  // floats hold without rounding.
  EXPECT_EQ(Bounds::FromMinMax({-1, 0, 2}, {3, 2, 4}), kBox);
}

TEST(BoundsTest, ClosestPointAndDistance) {
  struct Case {
    Vector3 point, closest;
  };
  const std::vector<Case> cases = {
      {{1, 1, 3}, {1, 1, 3}},                    // centre
      {{2.5f, 0.1f, 3.9f}, {2.5f, 0.1f, 3.9f}},  // inside returns itself
      {{3, 2, 4}, {3, 2, 4}},                    // corner
      {{10, 1, 3}, {3, 1, 3}},                   // beyond one face
      {{1, -5, 3}, {1, 0, 3}},
      {{-4, 5, 3}, {-1, 2, 3}},  // beyond an edge
      {{9, 9, -9}, {3, 2, 2}},   // beyond a corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MathTest::Str(c.point));
    EXPECT_EQ(kBox.ClosestPoint(c.point), c.closest);
    // The expected distance comes from the table's closest point: (-4, 5, 3) is (-3, 3, 0) away
    // from (-1, 2, 3), so 18.
    EXPECT_FLOAT_EQ(kBox.SqrDistance(c.point), (c.point - c.closest).sqrMagnitude());
    // A point inside is its own closest point. The corner (3, 2, 4) falls under this too, so
    // Contains has to count the surface as inside.
    EXPECT_EQ(kBox.Contains(c.point), c.point == c.closest);
  }
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
  Bounds b{{0, 0, 0}, {0, 0, 0}};
  b.Encapsulate(Vector3{2, -1, 0});
  b.Encapsulate(Vector3{-1, 3, 1});
  EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.max(), Vector3(2, 3, 1));
  b.Encapsulate(Vector3{0, 0, 0.5f});  // already inside: unchanged
  EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.max(), Vector3(2, 3, 1));
  // Only two faces move: max x goes from 2 to 3 and max z from 1 to 4, while max y stays 3 because
  // kBox ends at 2.
  b.Encapsulate(kBox);
  EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.max(), Vector3(3, 3, 4));

  Bounds e = kBox;
  // The amount is added to the whole size, not to each side, so every face moves out by 1.
  e.Expand(2);
  EXPECT_EQ(e.size(), Vector3(6, 4, 4));
  EXPECT_EQ(e.center, kBox.center);
}

TEST(BoundsTest, IntersectsIncludesTouching) {
  struct Case {
    Bounds other;
    bool intersects;
  };
  const std::vector<Case> cases = {
      {Bounds::FromMinMax({0, 0, 0}, {1, 1, 3}), true},
      {Bounds::FromMinMax({3, 0, 2}, {5, 2, 4}), true},  // shares a face
      {Bounds::FromMinMax({3, 2, 4}, {5, 5, 5}), true},  // shares a corner
      {Bounds::FromMinMax({3.01f, 0, 2}, {5, 2, 4}), false},
      {Bounds::FromMinMax({-10, -10, -10}, {10, 10, 10}), true},  // contains it
      {Bounds::FromMinMax({0, 0, 5}, {1, 1, 6}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kBox.Intersects(c.other), c.intersects) << MathTest::Str(c.other.center);
    // Swapping the operands catches an overlap test that compares just one box's edges.
    EXPECT_EQ(c.other.Intersects(kBox), c.intersects) << "symmetric";
  }
}

}  // namespace
