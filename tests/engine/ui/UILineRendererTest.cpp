// Polyline geometry: vertex and triangle counts per join and cap, the drawn width and area,
// degenerate input (repeated points, one point, none), line lists and relative points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/UILineRenderer.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::UILineRenderer;
using Engine::UIMesh;
using Engine::Vector2;
using Join = UILineRenderer::JoinType;
using Cap = UILineRenderer::CapType;

float SignedArea(const UIMesh& m, size_t t) {
  const Vector2 a = m.vertices[m.indices[t * 3]].position;
  const Vector2 b = m.vertices[m.indices[t * 3 + 1]].position;
  const Vector2 c = m.vertices[m.indices[t * 3 + 2]].position;
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

float TotalArea(const UIMesh& m) {
  float sum = 0;
  for (size_t t = 0; t < m.triangleCount(); ++t) sum += SignedArea(m, t);
  return sum;
}

// Every mesh must be drawable: indices in range, finite positions, counter-clockwise triangles.
void ExpectWellFormed(const UIMesh& m) {
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  for (const auto& v : m.vertices) {
    EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
  }
  for (size_t t = 0; t < m.triangleCount(); ++t)
    EXPECT_GT(SignedArea(m, t), 0.0f) << "triangle " << t;
}

class UILineRendererTest : public UiTest::UiScene {
 protected:
  UILineRenderer& Line(std::vector<Vector2> points, float thickness = 10) {
    auto& canvas = MakeCanvas();
    auto& rt = MakeRect("Trail", canvas.gameObject(), {.sizeDelta = {200, 100}});
    auto& line = rt.gameObject().AddComponent<UILineRenderer>();
    line.SetPoints(std::move(points));
    line.SetLineThickness(thickness);
    return line;
  }
};

TEST_F(UILineRendererTest, StraightSegmentIsAQuadOfTheLineThickness) {
  UILineRenderer& line = Line({{0, 0}, {100, 0}});
  const UIMesh m = line.BuildMesh();
  ExpectWellFormed(m);
  EXPECT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.triangleCount(), 2u);
  EXPECT_NEAR(TotalArea(m), 100.0f * 10.0f, 1e-2f);
  for (const auto& v : m.vertices) EXPECT_NEAR(std::fabs(v.position.y), 5.0f, 1e-5f);
  // u runs along the line, v across it.
  EXPECT_TRUE(MathTest::Near(m.vertices[0].uv, {0, 0}));
  EXPECT_TRUE(MathTest::Near(m.vertices[2].uv, {1, 1}));
}

TEST_F(UILineRendererTest, JoinsAndCapsCounts) {
  struct Case {
    const char* name;
    std::vector<Vector2> points;
    Join join;
    Cap cap;
    size_t vertices, triangles;
  };
  const std::vector<Vector2> corner{{0, 0}, {100, 0}, {100, 100}};  // a 90 degree left turn
  const Case cases[] = {
      {"collinear points need no join", {{0, 0}, {50, 0}, {100, 0}}, Join::Bevel, Cap::None, 8, 4},
      {"bevel", corner, Join::Bevel, Cap::None, 8 + 3, 4 + 1},
      {"miter", corner, Join::Miter, Cap::None, 8 + 4, 4 + 2},
      // 90 degrees at 8 triangles per half turn: 4 triangles, centre plus 5 arc points.
      {"round join", corner, Join::Round, Cap::None, 8 + 6, 4 + 4},
      {"square caps", {{0, 0}, {100, 0}}, Join::Bevel, Cap::Square, 4 + 8, 2 + 4},
      {"round caps", {{0, 0}, {100, 0}}, Join::Bevel, Cap::Round, 4 + 2 * 10, 2 + 2 * 8},
      {"a right turn joins on the other side",
       {{0, 0}, {100, 0}, {100, -100}},
       Join::Bevel,
       Cap::None,
       11,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UILineRenderer& line = Line(c.points);
    line.SetLineJoins(c.join);
    line.SetLineCaps(c.cap);
    const UIMesh m = line.BuildMesh();
    ExpectWellFormed(m);
    EXPECT_EQ(m.vertices.size(), c.vertices);
    EXPECT_EQ(m.triangleCount(), c.triangles);
  }
}

TEST_F(UILineRendererTest, JoinAndCapGeometry) {
  UILineRenderer& line = Line({{0, 0}, {100, 0}, {100, 100}});
  // A left turn opens on the right: the bevel's outer points lie half a thickness from the corner.
  UIMesh m = line.BuildMesh();
  EXPECT_TRUE(MathTest::Near(m.vertices[9].position, {100, -5}));
  EXPECT_TRUE(MathTest::Near(m.vertices[10].position, {105, 0}));
  line.SetLineJoins(Join::Miter);
  m = line.BuildMesh();
  EXPECT_TRUE(MathTest::Near(m.vertices[11].position, {105, -5}, 1e-4f)) << "the miter tip";
  // The miter fills the whole outer square of the corner: 2 quads + a 5x5 square.
  EXPECT_NEAR(TotalArea(m), 2 * 1000.0f + 25.0f, 0.05f);

  // A U-turn cannot be mitred within the limit and falls back to a bevel.
  UILineRenderer& back = Line({{0, 0}, {100, 0}, {0, 1}});
  back.SetLineJoins(Join::Miter);
  EXPECT_EQ(back.BuildMesh().vertices.size(), 8u + 3u);

  // Caps lengthen the line: square by a half thickness each end, round by half discs.
  UILineRenderer& capped = Line({{0, 0}, {100, 0}});
  capped.SetLineCaps(Cap::Square);
  EXPECT_NEAR(TotalArea(capped.BuildMesh()), 110.0f * 10.0f, 0.05f);
  capped.SetLineCaps(Cap::Round);
  capped.SetRoundSegments(32);
  const float disc = 3.14159265f * 25.0f;
  EXPECT_NEAR(TotalArea(capped.BuildMesh()), 1000.0f + disc, disc * 0.01f);
}

TEST_F(UILineRendererTest, DegenerateInput) {
  for (Cap cap : {Cap::None, Cap::Round}) {
    SCOPED_TRACE(cap == Cap::None ? "no caps" : "round caps");
    UILineRenderer& line = Line({});
    line.SetLineCaps(cap);
    EXPECT_TRUE(line.BuildMesh().vertices.empty()) << "no points";
    line.SetPoints({{3, 4}});
    EXPECT_TRUE(line.BuildMesh().vertices.empty()) << "one point";
    line.SetPoints({{3, 4}, {3, 4}, {3, 4}});
    EXPECT_TRUE(line.BuildMesh().vertices.empty()) << "only repeated points";
  }
  // A zero-length segment inside a line is skipped; the rest is drawn as if it were not there.
  UILineRenderer& line = Line({{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}});
  const UIMesh m = line.BuildMesh();
  ExpectWellFormed(m);
  EXPECT_EQ(m.vertices.size(), 11u);
  line.SetLineThickness(0);
  EXPECT_TRUE(line.BuildMesh().vertices.empty());
}

TEST_F(UILineRendererTest, LineListDrawsSeparatePairs) {
  UILineRenderer& line = Line({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {7, 7}});
  line.SetLineList(true);
  const UIMesh m = line.BuildMesh();
  ExpectWellFormed(m);
  EXPECT_EQ(m.vertices.size(), 8u) << "two quads, no join between the pairs, odd point ignored";
  EXPECT_NEAR(TotalArea(m), 2000.0f, 0.05f);
}

TEST_F(UILineRendererTest, RelativePointsAreFractionsOfTheRectangle) {
  UILineRenderer& line = Line({{0, 0.5f}, {1, 0.5f}}, 4);
  line.SetRelativeSize(true);
  const UIMesh m = line.BuildMesh();
  // The 200x100 rectangle is centred on its pivot: x runs -100..100 at y 0.
  EXPECT_TRUE(MathTest::Near(m.vertices[0].position, {-100, -2}));
  EXPECT_TRUE(MathTest::Near(m.vertices[2].position, {100, 2}));
}

TEST_F(UILineRendererTest, ChangesMarkTheGraphicDirty) {
  UILineRenderer& line = Line({{0, 0}, {1, 1}});
  line.ClearDirty();
  line.points().push_back({2, 2});
  EXPECT_FALSE(line.isVerticesDirty()) << "editing in place is marked by the caller";
  line.SetAllDirty();
  EXPECT_TRUE(line.isVerticesDirty());
  line.ClearDirty();
  line.SetPoints({{0, 0}});
  EXPECT_TRUE(line.isVerticesDirty());
  line.ClearDirty();
  line.SetTexture(std::make_shared<Engine::Texture>("trail", 64, 8));
  EXPECT_TRUE(line.isMaterialDirty());
}

}  // namespace
