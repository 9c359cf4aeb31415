// Rectangle edges, containment and overlap (half-open, y up).
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

// The arguments are x, y, width and height, so the far edges are sums: 10 + 30 = 40 and 20 + 40 =
// 60. MinMaxRect takes the two corners instead and must give an equal value.
TEST(RectTest, EdgesCentreAndSize) {
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.yMin(), 20.0f);
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vector2(25, 40));
  EXPECT_EQ(r.size(), Vector2(30, 40));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
}

TEST(RectTest, MovingOneEdgeKeepsTheOther) {
  Rect r{10, 20, 30, 40};
  // The opposite edge stays put and the size absorbs the change: xMax remains 40, so the width
  // grows from 30 to 40.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 20, 40, 40));
  r.SetYMax(100);
  EXPECT_EQ(r, Rect(0, 20, 40, 80));
  // Centring keeps the size, so the corner lands half of 40 x 80 below and left of the origin.
  r.SetCenter({0, 0});
  EXPECT_EQ(r, Rect(-20, -40, 40, 80));
}

TEST(RectTest, ContainsIsHalfOpen) {
  const Rect r{0, 0, 10, 5};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const std::vector<Case> cases = {
      {{5, 2}, true},       {{0, 0}, true},         {{10, 2}, false}, {{5, 5}, false},
      {{-0.01f, 2}, false}, {{9.99f, 4.99f}, true}, {{10, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << MathTest::Str(c.point);
  }
  // A rectangle spanned backwards holds nothing unless inverse spans are allowed.
  const Rect inverted{10, 5, -10, -5};
  EXPECT_FALSE(inverted.Contains({5, 2}));
  EXPECT_TRUE(inverted.Contains({5, 2}, true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
  const Rect a{0, 0, 10, 10};
  struct Case {
    Rect other;
    bool overlaps;
  };
  // {10, 0, 5, 5} meets the square only along x = 10, which is no shared area, while {-3, 4, 3.5f,
  // 1} reaches x = 0.5.
  const std::vector<Case> cases = {
      {{5, 5, 10, 10}, true},   {{2, 2, 1, 1}, true},   {{-5, -5, 20, 20}, true},
      {{10, 0, 5, 5}, false},   {{0, 10, 5, 5}, false}, {{11, 11, 2, 2}, false},
      {{-3, 4, 3.5f, 1}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
    EXPECT_EQ(c.other.Overlaps(a), c.overlaps) << "symmetric";
  }
  // The negative size spans 4 to 6 on both axes.
  EXPECT_TRUE(a.Overlaps(Rect{6, 6, -2, -2}, true));
}

TEST(RectTest, NormalizedCoordinatesMapAndClamp) {
  const Rect r{100, 200, 50, 100};
  EXPECT_EQ(r.PointToNormalized({125, 225}), Vector2(0.5f, 0.25f));
  // Unclamped this would be (0 - 100) / 50 = -2 and (1000 - 200) / 100 = 8.
  EXPECT_EQ(r.PointToNormalized({0, 1000}), Vector2(0, 1));
  EXPECT_EQ(r.NormalizedToPoint({0.5f, 0.25f}), Vector2(125, 225));
}

}  // namespace
