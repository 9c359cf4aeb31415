// The stand-in pictures read the right way up: a glyph puts its ink where the template's line
// runs (y up in the template, rows down in the picture), closes a closed line, and marks where
// the stroke begins; a sky darkens towards its top, and an unknown background gets no picture.
#include <gtest/gtest.h>

#include <cmath>

#include "app/StandInArt.h"

namespace {

using GlyphGauntlet::StandInArt;
using Line = ZR::Game::Data::GestureTemplatesAsset::Line;
using Template = ZR::Game::Data::GestureTemplatesAsset::Template;

float Brightness(Engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }

// The pixel at template coordinates (the unit square, y up) inside the glyph's margin.
Engine::Color AtTemplate(const Frontend::RgbaImage& image, float x, float y) {
  const float margin = 0.18f * static_cast<float>(image.width);
  const float span = static_cast<float>(image.width) - 2.0f * margin;
  return image.At(static_cast<int>(margin + x * span),
                  static_cast<int>(margin + (1.0f - y) * span));
}

TEST(StandInArtTest, AGlyphInksItsLineTheRightWayUpAndMarksTheStart) {
  Template vDown;
  vDown.lines.push_back(Line{false, {{0.1f, 1.0f}, {0.5f, 0.0f}, {0.9f, 1.0f}}});
  const Frontend::RgbaImage glyph = StandInArt::Glyph(vDown, 128);
  ASSERT_EQ(glyph.width, 128);
  const Engine::Color start = AtTemplate(glyph, 0.1f, 1.0f);
  EXPECT_GT(start.r, 0.7f) << "the start is marked red";
  EXPECT_LT(start.g, 0.4f);
  EXPECT_LT(Brightness(AtTemplate(glyph, 0.5f, 0.0f)), 0.3f) << "the V's point is at the bottom";
  EXPECT_LT(Brightness(AtTemplate(glyph, 0.9f, 1.0f)), 0.3f);
  EXPECT_GT(Brightness(AtTemplate(glyph, 0.5f, 1.0f)), 0.95f) << "nothing between the arms' tops";

  Template triangle;
  triangle.lines.push_back(Line{true, {{0.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}}});
  const Frontend::RgbaImage closed = StandInArt::Glyph(triangle, 128);
  // The closing side runs from the last point back to the first.
  EXPECT_LT(Brightness(AtTemplate(closed, 0.75f, 0.5f)), 0.3f);
  triangle.lines.front().closed = false;
  EXPECT_GT(Brightness(AtTemplate(StandInArt::Glyph(triangle, 128), 0.75f, 0.5f)), 0.95f);
}

TEST(StandInArtTest, SkiesDarkenTowardsTheTopAndOnlyKnownBackgroundsHaveOne) {
  for (const char* name : {"bg_sky", "bg_sunset", "bg_night"}) {
    SCOPED_TRACE(name);
    const Frontend::RgbaImage sky = StandInArt::Sky(name);
    ASSERT_FALSE(sky.empty());
    EXPECT_LT(Brightness(sky.At(0, 0)) + 0.15f, Brightness(sky.At(0, sky.height - 1)));
  }
  EXPECT_TRUE(StandInArt::Sky("bg_unknown").empty());
}

}  // namespace
