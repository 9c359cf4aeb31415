// Canvases drawn over the scene: images in their colour and rectangle (faded by canvas groups,
// cut by fills), captions whose glyphs land inside their rectangle, the trail polyline, canvases
// stacked by sorting order, and captions' shadows and outlines drawn under their letters.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "tests/frontend/OffscreenFrontEnd.h"
#include "tests/frontend/TestScene.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using FrontendTest::AtScreen;
using FrontendTest::ColorDistance;
using FrontendTest::PixelsNear;

// Tests render the world, read the picture back and count the pixels close to a known colour
// inside a screen rectangle. Screen y grows upwards here, so yMin is the lower edge.
class CanvasRenderTest : public FrontendTest::OffscreenFrontEnd {
 protected:
  // The world is not stepped, so a setter's effect must show on the next render, and two frames
  // taken in a row differ only by what the test changed.
  Frontend::RgbaImage Frame() {
    frontEnd().Render(world);
    return frontEnd().ReadPixels();
  }
  // The product is cut to whole pixels, so comparing it exactly with a pixel count needs a
  // rectangle that lies on pixel edges.
  static int Area(const Rect& r) { return static_cast<int>(r.width * r.height); }
  static int Count(const Frontend::RgbaImage& frame, Color color, const Rect& r,
                   float tolerance = 0.02f) {
    return PixelsNear(frame, color, static_cast<int>(r.xMin()), static_cast<int>(r.yMin()),
                      static_cast<int>(r.xMax()), static_cast<int>(r.yMax()), tolerance);
  }
  Engine::World world;
};

TEST_F(CanvasRenderTest, PanelCaptionAndTrailAppearWhereTheCanvasPutsThem) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorldAndCanvas(world);
  const Frontend::RgbaImage frame = Frame();
  FrontendTest::KeepShot("canvas", frame);

  const Rect panel = FrontendTest::ScreenRect(scene.panel->gameObject());
  // An empty rectangle would let the exact comparison below pass as 0 equal to 0.
  ASSERT_GT(Area(panel), 10000);
  EXPECT_EQ(Count(frame, FrontendTest::kPanel, panel), Area(panel))
      << "every pixel of the panel has its colour";
  // Just outside the panel the scene shows through.
  EXPECT_GT(ColorDistance(AtScreen(frame, static_cast<int>(panel.xMin()) - 3,
                                   static_cast<int>(panel.center().y)),
                          FrontendTest::kPanel),
            0.05f);

  const Rect caption = FrontendTest::ScreenRect(scene.caption->gameObject());
  const int glyphPixels = Count(frame, FrontendTest::kCaption, caption);
  EXPECT_GT(glyphPixels, Area(caption) / 20) << "the caption's letters are drawn";
  EXPECT_LT(glyphPixels, Area(caption) / 2) << "letters, not a filled box";
  // The letters are centred: as much white left of the middle as right of it.
  const Rect left{caption.x, caption.y, caption.width * 0.5f, caption.height};
  const int leftPixels = Count(frame, FrontendTest::kCaption, left);
  // The right half is what remains after the left is taken away. Letters differ in shape, so the
  // halves may differ by a fifth of the whole count.
  EXPECT_NEAR(leftPixels, glyphPixels - leftPixels, glyphPixels / 5);

  const Rect trail = FrontendTest::ScreenRect(scene.trail->gameObject());
  EXPECT_GT(Count(frame, FrontendTest::kTrail, trail), 10000);
  // A point on the first segment of the polyline (rectangle-local points, centred pivot).
  const Engine::Vector3 mid = scene.trail->transform().TransformPoint({-165.0f, 5.0f, 0.0f});
  // The transformed point is used directly as a pixel position: world units of this canvas are
  // screen pixels.
  EXPECT_LT(ColorDistance(AtScreen(frame, static_cast<int>(mid.x), static_cast<int>(mid.y)),
                          FrontendTest::kTrail),
            0.02f);
}

TEST_F(CanvasRenderTest, CanvasGroupsFadeAndFillsCut) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorldAndCanvas(world);
  const Rect panel = FrontendTest::ScreenRect(scene.panel->gameObject());
  auto& group = scene.panel->gameObject().AddComponent<Engine::CanvasGroup>();

  group.SetAlpha(0.0f);
  // The wider tolerance makes this check stricter, since pixels merely close to the panel's colour
  // would count as well.
  EXPECT_EQ(Count(Frame(), FrontendTest::kPanel, panel, 0.05f), 0) << "a transparent group hides";

  // Half faded: the panel's colour blended halfway with the scene behind it.
  group.SetAlpha(0.5f);
  const Frontend::RgbaImage faded = Frame();
  // Hiding the panel yields the exact background at the same pixel. A background channel of 0.2
  // under a panel channel of 0.8 should blend to 0.5.
  group.SetAlpha(0.0f);
  const Frontend::RgbaImage behind = Frame();
  const int px = static_cast<int>(panel.center().x);
  const int py = static_cast<int>(panel.center().y);
  const Color expected = Color::Lerp(AtScreen(behind, px, py), FrontendTest::kPanel, 0.5f);
  EXPECT_LT(ColorDistance(AtScreen(faded, px, py), expected), 0.002f);

  // Full alpha has to return first, or the fills below would be drawn in a blended colour that
  // Count does not recognise.
  group.SetAlpha(1.0f);
  scene.panel->SetType(Engine::Image::Type::Filled);
  // Origin 0 fills from the left or the bottom, origin 1 from the right or the top. A vertical
  // fill of 0.25 from the top therefore shows the fractions 0.75 to 1 of the height.
  const struct {
    Engine::Image::FillMethod method;
    int origin;
    float amount;
    Rect shown;  // as fractions of the panel
  } cases[] = {
      {Engine::Image::FillMethod::Horizontal, 0, 0.25f, {0.0f, 0.0f, 0.25f, 1.0f}},
      {Engine::Image::FillMethod::Horizontal, 1, 0.5f, {0.5f, 0.0f, 0.5f, 1.0f}},
      {Engine::Image::FillMethod::Vertical, 0, 0.5f, {0.0f, 0.0f, 1.0f, 0.5f}},
      {Engine::Image::FillMethod::Vertical, 1, 0.25f, {0.0f, 0.75f, 1.0f, 0.25f}},
  };
  for (const auto& c : cases) {
    scene.panel->SetFillMethod(c.method);
    scene.panel->SetFillOrigin(c.origin);
    scene.panel->SetFillAmount(c.amount);
    const Frontend::RgbaImage frame = Frame();
    // Fractions become screen pixels: on a panel 400 wide starting at x 100, a fraction of 0.5
    // starts at 300.
    const Rect shown{panel.x + c.shown.x * panel.width, panel.y + c.shown.y * panel.height,
                     c.shown.width * panel.width, c.shown.height * panel.height};
    const int inside = Count(frame, FrontendTest::kPanel, shown);
    const int total = Count(frame, FrontendTest::kPanel, panel);
    // The first check finds a fill that is too small, the second one that spills over. The
    // margins, a fiftieth of the fill and a hundredth of the panel, leave room for pixels on the
    // cut edge.
    EXPECT_NEAR(inside, Area(shown), Area(shown) / 50) << "method " << static_cast<int>(c.method);
    EXPECT_NEAR(total, inside, Area(panel) / 100) << "nothing drawn beyond the fill";
  }

  // A radial fill of a quarter from the top, clockwise: the top-right quarter of the panel.
  scene.panel->SetFillMethod(Engine::Image::FillMethod::Radial360);
  // Origin 2 is the top for a radial fill.
  scene.panel->SetFillOrigin(2);
  scene.panel->SetFillAmount(0.25f);
  const Frontend::RgbaImage pie = Frame();
  // Because y grows upwards, the top quarters start at the centre's y and reach up by half the
  // height.
  const Rect topRight{panel.center().x, panel.center().y, panel.width / 2, panel.height / 2};
  const Rect topLeft{panel.x, panel.center().y, panel.width / 2, panel.height / 2};
  EXPECT_GT(Count(pie, FrontendTest::kPanel, topRight), Area(topRight) * 95 / 100);
  EXPECT_LT(Count(pie, FrontendTest::kPanel, topLeft), Area(topLeft) / 50);
}

TEST_F(CanvasRenderTest, HigherSortingOrderDrawsOnTop) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorldAndCanvas(world);
  GameObject& overObject = world.CreateGameObject("Over");
  Engine::RectTransform::Ensure(overObject);
  auto& over = overObject.AddComponent<Engine::Canvas>();
  GameObject& cover = world.CreateGameObject("Cover", &overObject);
  auto& coverRect = Engine::RectTransform::Ensure(cover);
  // Anchors at opposite corners with no extra size stretch the cover over its entire canvas, so it
  // lies over the panel's centre wherever that is.
  coverRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  coverRect.SetSizeDelta({0.0f, 0.0f});
  auto& image = cover.AddComponent<Engine::Image>();
  image.SetColor(Color::magenta());

  const Rect panel = FrontendTest::ScreenRect(scene.panel->gameObject());
  const int cx = static_cast<int>(panel.center().x);
  const int cy = static_cast<int>(panel.center().y);
  over.SetSortingOrder(5);
  EXPECT_LT(ColorDistance(AtScreen(Frame(), cx, cy), Color::magenta()), 0.001f);
  // Only the order changes between the two frames, so the switch from magenta to the panel's
  // colour comes from sorting and not from creation order.
  over.SetSortingOrder(-5);
  EXPECT_LT(ColorDistance(AtScreen(Frame(), cx, cy), FrontendTest::kPanel), 0.001f);

  // A disabled canvas draws nothing.
  over.SetSortingOrder(5);
  over.SetEnabled(false);
  EXPECT_LT(ColorDistance(AtScreen(Frame(), cx, cy), FrontendTest::kPanel), 0.001f);
}

// Where the pixels of one colour lie in a rectangle: how many, and the box round them.
struct ColourSpread {
  int count = 0;
  // The minimums start above and the maximums below any pixel position, so the first match sets
  // all four. With a count of 0 they keep these values and the box means nothing.
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

ColourSpread SpreadOf(const Frontend::RgbaImage& frame, Color color, const Rect& r) {
  ColourSpread spread;
  // The upper edges are excluded: a rectangle from 10 to 20 visits 10 to 19.
  for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
      if (ColorDistance(AtScreen(frame, x, y), color) > 0.02f) continue;
      ++spread.count;
      spread.minX = std::min(spread.minX, x);
      spread.maxX = std::max(spread.maxX, x);
      spread.minY = std::min(spread.minY, y);
      spread.maxY = std::max(spread.maxY, y);
    }
  }
  return spread;
}

TEST_F(CanvasRenderTest, ShadowsAndOutlinesDrawTheCaptionsLettersUnderItInTheirColour) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorldAndCanvas(world);
  GameObject& captionObject = scene.caption->gameObject();
  const Rect caption = FrontendTest::ScreenRect(captionObject);
  // The caption is 680 canvas units wide, so a drawn width of 340 pixels would mean 0.5 pixels per
  // unit, and an 8 unit shadow would reach 4 pixels.
  const float pixelsPerUnit = caption.width / 680.0f;  // the canvas's scale on this screen
  const Color effect = Color::magenta();
  // The search area is 30 pixels larger on each side, since effects can fall outside the caption's
  // own rectangle.
  const Rect around{caption.x - 30.0f, caption.y - 30.0f, caption.width + 60.0f,
                    caption.height + 60.0f};

  const Frontend::RgbaImage plain = Frame();
  const ColourSpread letters = SpreadOf(plain, FrontendTest::kCaption, around);
  // The later limits are fractions of this count and offsets from this box, so both need enough
  // letter pixels to mean something.
  ASSERT_GT(letters.count, 1000);
  ASSERT_EQ(SpreadOf(plain, effect, around).count, 0) << "the effect's colour is nowhere yet";

  // A shadow 8 units right and down: beyond the letters on those sides only.
  auto& shadow = captionObject.AddComponent<Engine::Shadow>();
  shadow.SetEffectColor(effect);
  shadow.SetEffectDistance({8.0f, -8.0f});
  const Frontend::RgbaImage shadowed = Frame();
  FrontendTest::KeepShot("caption-shadow", shadowed);
  // Only the part of the shadow not covered by letters is measured, which is why its count stays
  // below that of the letters.
  const ColourSpread dropped = SpreadOf(shadowed, effect, around);
  const float reach = 8.0f * pixelsPerUnit;
  EXPECT_GT(dropped.count, letters.count / 5) << "the shadow shows beside the letters";
  EXPECT_LT(dropped.count, letters.count) << "and is hidden where the letters cover it";
  // The shadow is the letters' box moved by the reach, so its right and bottom edges stick out by
  // that much and its left and top edges sit inside. Two pixels allow for edge smoothing and
  // rounding.
  EXPECT_NEAR(dropped.maxX - letters.maxX, reach, 2.0f) << "to the right";
  EXPECT_NEAR(letters.minY - dropped.minY, reach, 2.0f) << "and below";
  EXPECT_GE(dropped.minX, letters.minX + reach - 2.0f) << "not to the left";
  EXPECT_LE(dropped.maxY, letters.maxY - reach + 2.0f) << "nor above";
  EXPECT_NEAR(SpreadOf(shadowed, FrontendTest::kCaption, around).count, letters.count,
              letters.count / 50)
      << "the letters stay whole on top of their shadow";

  // The caption half faded takes its shadow with it, unless told otherwise.
  scene.caption->SetColor(FrontendTest::kCaption.WithAlpha(0.5f));
  // The caption's alpha multiplies the shadow's, so its magenta mixes with the background and
  // falls outside the 0.02 colour tolerance.
  EXPECT_EQ(SpreadOf(Frame(), effect, around).count, 0) << "a half-faded shadow is no longer pure";
  shadow.SetUseGraphicAlpha(false);
  // Now the shadow is fully magenta again where no letter covers it. Half the earlier count is
  // enough, as only its presence matters here.
  EXPECT_GT(SpreadOf(Frame(), effect, around).count, dropped.count / 2);
  // The solid colour is needed again for counting the letters under the outline.
  scene.caption->SetColor(FrontendTest::kCaption);

  // The shadow must also be off before the outline is measured, because both use the same magenta
  // and would merge into one box.
  shadow.SetEnabled(false);
  EXPECT_EQ(SpreadOf(Frame(), effect, around).count, 0) << "a disabled effect draws nothing";

  // An outline 4 units out: beyond the letters on every side alike.
  auto& outline = captionObject.AddComponent<Engine::Outline>();
  outline.SetEffectColor(effect);
  outline.SetEffectDistance({4.0f, 4.0f});
  const Frontend::RgbaImage ringed = Frame();
  FrontendTest::KeepShot("caption-outline", ringed);
  // The outline's box should be the letters' box grown by the same reach on all four sides; at 0.5
  // pixels per unit that would be 2 pixels.
  const ColourSpread ring = SpreadOf(ringed, effect, around);
  const float ringReach = 4.0f * pixelsPerUnit;
  EXPECT_GT(ring.count, letters.count / 5);
  EXPECT_NEAR(letters.minX - ring.minX, ringReach, 2.0f) << "left";
  EXPECT_NEAR(ring.maxX - letters.maxX, ringReach, 2.0f) << "right";
  EXPECT_NEAR(letters.minY - ring.minY, ringReach, 2.0f) << "below";
  EXPECT_NEAR(ring.maxY - letters.maxY, ringReach, 2.0f) << "above";
  EXPECT_NEAR(SpreadOf(ringed, FrontendTest::kCaption, around).count, letters.count,
              letters.count / 50);
}

TEST_F(CanvasRenderTest, AnEffectsCopiesJoinTheirGraphicsBatch) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorldAndCanvas(world);
  frontEnd().Render(world);
  // The number of calls depends on the whole scene, so it is measured rather than fixed. The
  // comparison needs the statistics to cover the latest render alone, not a running total.
  const int calls = frontEnd().uiStats().drawCalls;
  // The outline keeps its default colour and distance, as only the number of draw calls matters
  // here.
  scene.caption->gameObject().AddComponent<Engine::Outline>();
  frontEnd().Render(world);
  EXPECT_EQ(frontEnd().uiStats().drawCalls, calls) << "an outline costs geometry, not draw calls";
}

}  // namespace
