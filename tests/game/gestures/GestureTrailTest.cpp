// The trail's thinning and spline: counts, end points, corners, and the spline's two errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/gestures/CatmullRom2D.h"
#include "game/gestures/GestureTrail.h"

namespace {

using Engine::Vector2;
using ZR::Game::Objects::CatmullRom2D;
using ZR::Game::Objects::GestureTrail;

TEST(GestureTrailTest, StraightStrokeKeepsEveryFifthPointPlusTheEnds) {
  std::vector<Vector2> points;
  // 43 points, 5 units apart, from x = 0 to x = 210.
  for (int i = 0; i <= 42; ++i) points.push_back({5.0f * static_cast<float>(i), 0.0f});
  const auto kept = GestureTrail::Retain(points, 0.98f, 20.0f);
  // 25 units is the first distance above 20: every fifth point, then the last one.
  std::vector<Vector2> expected;
  // The distance must exceed 20, so the fourth point on, exactly 20 away, is dropped. Indices 0 to
  // 40 give x = 0, 25, up to 200.
  for (int i = 0; i <= 40; i += 5) expected.push_back({5.0f * static_cast<float>(i), 0.0f});
  // The last point is only 10 units from the one kept before it, and stays because the end of a
  // stroke is kept regardless of distance.
  expected.push_back({210.0f, 0.0f});
  EXPECT_EQ(kept, expected);
}

TEST(GestureTrailTest, SharpTurnIsKeptEvenWhenClose) {
  // The 0.98 is the cosine of about 11 degrees; a larger turn keeps a point that the distance rule
  // would drop.
  const std::vector<Vector2> points{{0, 0}, {30, 0}, {40, 0}, {40, 10}, {40, 40}};
  const auto kept = GestureTrail::Retain(points, 0.98f, 20.0f);
  // (40,0) is close and straight on, so it goes; the turn at (40,10) is measured against the
  // last kept segment (0,0)->(30,0) and is sharp (cosine 0.71), so it stays though only 14 away.
  EXPECT_EQ(kept, (std::vector<Vector2>{{0, 0}, {30, 0}, {40, 10}, {40, 40}}));
}

TEST(GestureTrailTest, SplineCountsAndEndPoints) {
  struct Case {
    int resolution;
    bool closed;
    size_t controlPoints;
    size_t samples;
  };
  // An open spline gives resolution samples for each gap between control points: 5 x 2 = 10 for
  // three points, none for one. A closed one has an extra gap back to the start: 5 x 3 = 15.
  const Case cases[] = {{5, false, 3, 10}, {5, false, 2, 5}, {5, false, 1, 0},
                        {5, true, 3, 15},  {1, false, 3, 2}, {4, true, 1, 4}};
  for (const Case& c : cases) {
    CatmullRom2D spline(c.resolution, c.closed);
    std::vector<Vector2> control;
    for (size_t i = 0; i < c.controlPoints; ++i) {
      control.push_back({static_cast<float>(i * 10), static_cast<float>((i % 2) * 10)});
    }
    spline.Update(control);
    ASSERT_EQ(spline.GetPoisitions().size(), c.samples) << c.resolution << " " << c.closed;
    EXPECT_EQ(spline.GetControlPoints().size(), c.controlPoints);
    // Closed splines are left out of the end check, and front() and back() must not be called on
    // an empty list.
    if (!c.closed && c.samples > 0) {
      EXPECT_EQ(spline.GetPoisitions().front(), control.front());
      EXPECT_EQ(spline.GetPoisitions().back(), control.back()) << "the last sample is the end";
    }
  }
}

TEST(GestureTrailTest, ThreeRetainedPointsGiveTenTrailPoints) {
  CatmullRom2D spline(5, false);
  const std::vector<Vector2> raw{{0, 0}, {100, 0}, {100, 100}};
  // The points are 100 apart, so thinning keeps all three, and the two gaps at resolution 5 give
  // ten samples.
  const auto* trail = GestureTrail::Smooth(raw, 0.98f, 20.0f, spline);
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->size(), 10u);
  EXPECT_EQ(trail->back(), (Vector2{100, 100}));
  EXPECT_EQ(GestureTrail::Smooth({{0, 0}, {5, 5}}, 0.98f, 20.0f, spline), nullptr)
      << "fewer than three points leave the trail as it was";
}

// Two misuses have their own exception types: reading samples before the first Update, and
// updating with no control points. Since invalid_argument derives from logic_error, the first
// handler would catch both, and the message tells them apart.
TEST(GestureTrailTest, SplineErrorsCarryTheirMessages) {
  CatmullRom2D spline(5, false);
  try {
    (void)spline.GetPoisitions();
    FAIL() << "reading before generating must throw";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Spline not Initialized!");
  }
  try {
    spline.Update({});
    FAIL() << "empty control points must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid control points");
  }
}

TEST(GestureTrailTest, PositionAlongTheCurve) {
  CatmullRom2D spline(5, false);
  spline.Update({{0, 0}, {10, 0}});
  EXPECT_NEAR(spline.Distance(), 10.0f, 1e-4f);
  EXPECT_NEAR(spline.GetPosition(5.0f).x, 5.0f, 0.5f);
  EXPECT_EQ(spline.GetPosition(99.0f), (Vector2{10, 0}));
}

}  // namespace
