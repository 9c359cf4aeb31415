// Filled images as triangles: how much of the rectangle a radial fill covers and on which side
// it starts, for each pie (corner, edge, centre), origin and turn.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/ImageMesh.h"

namespace {

using Engine::Image;
using Engine::Vector2;
using Frontend::ImageShape;

struct Coverage {
  float area = 0.0f;
  Vector2 centroid{};
};

Coverage Cover(const Engine::UIMesh& mesh) {
  Coverage c;
  Vector2 weighted{};
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[t]].position;
    const Vector2 b = mesh.vertices[mesh.indices[t + 1]].position;
    const Vector2 d = mesh.vertices[mesh.indices[t + 2]].position;
    const float area = 0.5f * std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
    c.area += area;
    weighted = weighted + (a + b + d) * (area / 3.0f);
  }
  if (c.area > 0.0f) c.centroid = weighted / c.area;
  return c;
}

TEST(ImageMeshTest, RadialFillsCoverTheirShareFromTheirOrigin) {
  const struct {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;       // of the 100 x 100 square
    Vector2 centroid;  // roughly where the filled part lies
  } cases[] = {
      // About the centre; clockwise from the bottom turns toward the left.
      {Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f, {25, 25}},
      {Image::FillMethod::Radial360, 0, false, 0.25f, 0.25f, {75, 25}},
      {Image::FillMethod::Radial360, 2, true, 0.25f, 0.25f, {75, 75}},
      {Image::FillMethod::Radial360, 1, true, 0.5f, 0.5f, {50, 25}},
      {Image::FillMethod::Radial360, 3, false, 0.75f, 0.75f, {58, 42}},
      // About the bottom edge's middle: clockwise starts on the left.
      {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f, {25, 50}},
      {Image::FillMethod::Radial180, 0, false, 0.5f, 0.5f, {75, 50}},
      {Image::FillMethod::Radial180, 2, true, 0.5f, 0.5f, {75, 50}},
      // About the bottom-left corner: clockwise starts from the left edge, going up to across.
      {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f, {33, 67}},
      {Image::FillMethod::Radial90, 0, false, 0.5f, 0.5f, {67, 33}},
      {Image::FillMethod::Radial90, 2, true, 0.5f, 0.5f, {67, 33}},
  };
  for (const auto& c : cases) {
    ImageShape shape;
    shape.rect = {0.0f, 0.0f, 100.0f, 100.0f};
    shape.type = Image::Type::Filled;
    shape.fillMethod = c.method;
    shape.fillOrigin = c.origin;
    shape.fillClockwise = c.clockwise;
    shape.fillAmount = c.amount;
    Engine::UIMesh mesh;
    Frontend::AppendImageMesh(shape, mesh);
    const Coverage got = Cover(mesh);
    const std::string label = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                              std::to_string(c.origin) +
                              (c.clockwise ? " clockwise" : " counter-clockwise");
    EXPECT_NEAR(got.area, c.share * 10000.0f, 1.0f) << label;
    EXPECT_NEAR(got.centroid.x, c.centroid.x, 6.0f) << label;
    EXPECT_NEAR(got.centroid.y, c.centroid.y, 6.0f) << label;
  }
}

TEST(ImageMeshTest, EmptyAndFullFillsAndTextureCoordinates) {
  ImageShape shape;
  shape.rect = {-50.0f, -20.0f, 100.0f, 40.0f};
  shape.uv = {0.5f, 0.0f, 0.25f, 0.5f};
  shape.type = Image::Type::Filled;
  for (Image::FillMethod method :
       {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial90,
        Image::FillMethod::Radial180, Image::FillMethod::Radial360}) {
    shape.fillMethod = method;
    Engine::UIMesh mesh;
    shape.fillAmount = 0.0f;
    Frontend::AppendImageMesh(shape, mesh);
    EXPECT_EQ(mesh.triangleCount(), 0u);
    shape.fillAmount = 1.0f;
    Frontend::AppendImageMesh(shape, mesh);
    EXPECT_NEAR(Cover(mesh).area, 4000.0f, 0.5f);
    // Every vertex maps onto the sprite's part of the texture in proportion.
    for (const Engine::UIVertex& v : mesh.vertices) {
      EXPECT_NEAR(v.uv.x, 0.5f + (v.position.x + 50.0f) / 100.0f * 0.25f, 1e-5f);
      EXPECT_NEAR(v.uv.y, (v.position.y + 20.0f) / 40.0f * 0.5f, 1e-5f);
    }
  }
}

}  // namespace
