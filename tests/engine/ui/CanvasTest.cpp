// Canvases: overlay and camera placement, scaling with the screen, and screen points converted
// into rectangles and back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::Camera;
using Engine::Canvas;
using Engine::CanvasScaler;
using Engine::Rect;
using Engine::RectTransform;
using Engine::RectTransformUtility;
using Engine::Vector2;
using Engine::Vector3;
using MathTest::Near;

// The fixture adds nothing to UiScene. Each test builds its own canvases, rectangles and cameras
// with the Make helpers and then reads back the layout. The expected pixel values assume a
// starting screen of 720 x 1280, so changing that default would break most of the numbers below.
class CanvasTest : public UiTest::UiScene {};

TEST_F(CanvasTest, ScalerFactorsForEachMatchMode) {
  CanvasScaler scaler;  // the factor needs no scene
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080, 1920});
  const Vector2 screen{1000, 1000};
  // Here the two candidate factors are about 0.926 by width and 0.521 by height. They are far
  // enough apart that picking the wrong one fails the 1e-5 tolerance.
  const float byWidth = 1000.0f / 1080.0f;
  const float byHeight = 1000.0f / 1920.0f;
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
  };
  // The blend is geometric, byWidth^(1 - match) * byHeight^match. A match of 0.5 gives sqrt(0.926
  // * 0.521), about 0.694, where a plain average would give 0.723. Expand takes the smaller of the
  // two factors and Shrink the larger, and their match value of 0 plays no part.
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, byWidth},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, byHeight},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(byWidth * byHeight)},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.25f,
       std::pow(byWidth, 0.75f) * std::pow(byHeight, 0.25f)},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 7.0f, byHeight},  // clamped to 1
      {CanvasScaler::ScreenMatchMode::Expand, 0.0f, byHeight},
      {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, byWidth},
  };
  for (const Case& c : cases) {
    scaler.SetScreenMatchMode(c.mode);
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ScaleFactorFor(screen), c.expected, 1e-5f) << "match " << c.match;
  }
  // The blend follows every input from one call to the next: screens and references in turn.
  scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  scaler.SetMatchWidthOrHeight(0.5f);
  // Each row changes only the screen or only the reference, and the last row returns to the first.
  // The factors run about 0.694, 0.982, 1.964 and 0.694 again, so a result kept from an earlier
  // call would show up.
  const Vector2 sizes[][2] = {{{1000, 1000}, {1080, 1920}},
                              {{2000, 1000}, {1080, 1920}},
                              {{2000, 1000}, {540, 960}},
                              {{1000, 1000}, {1080, 1920}}};
  for (const auto& [size, reference] : sizes) {
    scaler.SetReferenceResolution(reference);
    EXPECT_NEAR(scaler.ScaleFactorFor(size),
                std::sqrt(size.x / reference.x * (size.y / reference.y)), 1e-5f)
        << size.x << "x" << size.y << " against " << reference.x << "x" << reference.y;
  }
  scaler.SetReferenceResolution({1080, 1920});
  // A screen or a reference with a zero side has no usable ratio. The factor then falls back to 1,
  // so the layout never gets a zero or infinite scale.
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({0, 1000}), 1.0f);
  scaler.SetReferenceResolution({0, 0});
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 1.0f);
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  // In constant pixel mode the set factor comes back as it is. The reference is still {0, 0} here,
  // which shows that it is not consulted.
  scaler.SetScaleFactor(3);
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 3.0f);
}

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInCanvasUnits) {
  Canvas& canvas = MakeCanvas();
  auto& root = *canvas.GetComponent<RectTransform>();
  // The rectangle is measured from its centred pivot, hence the minimum of (-360, -640). The world
  // corners of an overlay are in pixels from the screen's lower left, with corner 0 at the lower
  // left and corner 2 at the upper right.
  EXPECT_EQ(root.rect(), Rect(-360, -640, 720, 1280));
  EXPECT_TRUE(Near(root.GetWorldCorners()[0], Vector3::zero()));
  EXPECT_TRUE(Near(root.GetWorldCorners()[2], Vector3(720, 1280, 0)));

  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080, 1920});
  // Both sides give the same ratio, 720 / 1080 = 1280 / 1920 = 2/3, so the scaler's match setting
  // cannot affect this result. No frame runs in between: the new factor must be visible on the
  // next read.
  EXPECT_NEAR(canvas.scaleFactor(), 2.0f / 3.0f, 1e-6f);
  EXPECT_TRUE(Near(Vector2(root.rect().width, root.rect().height), {1080, 1920}, 1e-3f));
  // A bottom bar 300 canvas units high is 200 pixels on this screen.
  RectTransform& bar = MakeRect(
      "Bar", canvas.gameObject(),
      {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, 300}});
  EXPECT_TRUE(Near(bar.GetWorldCorners()[2], Vector3(720, 200, 0), 1e-3f));

  scaler.SetEnabled(false);
  canvas.SetScaleFactor(2);
  // With the scaler off, the factor set by hand counts. The screen is 720 / 2 by 1280 / 2 units,
  // and the bar's 300 units now cover 600 pixels.
  EXPECT_EQ(root.rect(), Rect(-180, -320, 360, 640));
  EXPECT_TRUE(Near(bar.GetWorldCorners()[2], Vector3(720, 600, 0), 1e-3f));
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraView) {
  Camera& camera = MakeCamera({0, 0, -10});
  Canvas& canvas = MakeCanvas();
  canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(&camera);
  canvas.SetPlaneDistance(10);
  EXPECT_EQ(canvas.eventCamera(), &camera);
  auto& root = *canvas.GetComponent<RectTransform>();
  EXPECT_EQ(root.rect(), Rect(-360, -640, 720, 1280));
  const auto corners = root.GetWorldCorners();
  // The camera stands at z = -10 and the plane lies 10 in front of it, so the canvas ends up at z
  // = 0.
  EXPECT_NEAR(corners[0].z, 0.0f, 1e-4f);
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(corners[0]).xy(), {0, 0}, 1e-2f));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(corners[2]).xy(), {720, 1280}, 1e-2f));

  // A canvas whose camera is gone acts as an overlay.
  world.DestroyImmediate(&camera.gameObject());
  // The canvas still holds the camera it was given, so it has to notice the destruction itself,
  // with no frame run in between.
  EXPECT_EQ(canvas.eventCamera(), nullptr);
  EXPECT_TRUE(Near(root.GetWorldCorners()[2], Vector3(720, 1280, 0)));
}

TEST_F(CanvasTest, ScreenPointToLocalPointRoundTrips) {
  Camera& camera = MakeCamera({2, 1, -12}, {5, -10, 0});
  Canvas& overlay = MakeCanvas("Overlay");
  Canvas& byCamera = MakeCanvas("ByCamera");
  byCamera.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  byCamera.SetWorldCamera(&camera);
  byCamera.SetPlaneDistance(20);
  for (Canvas* canvas : {&overlay, &byCamera}) {
    SCOPED_TRACE(canvas->name());
    RectTransform& rt = MakeRect("Zone", canvas->gameObject(),
                                 {.anchorMin = {0, 0},
                                  .anchorMax = {1, 0.5f},
                                  .pivot = {0.2f, 0.7f},
                                  .anchoredPosition = {15, -30},
                                  .sizeDelta = {-40, -60}});
    // The turn and the uneven scale make the way back a true inverse of the whole Transform.
    // Undoing only the position would miss the points below.
    rt.transform().SetLocalEulerAngles({0, 0, 20});
    rt.transform().SetLocalScale({1.5f, 0.5f, 1});
    const Camera* cam = canvas->eventCamera();
    for (Vector2 local : {Vector2(0, 0), Vector2(-100, 50), Vector2(250, -80)}) {
      const Vector2 screen =
          RectTransformUtility::WorldToScreenPoint(cam, rt.transform().TransformPoint(local));
      Vector2 back;
      ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, cam, back));
      EXPECT_TRUE(Near(back, local, 2e-2f));
    }
    // Containment: a point just inside the lower-left corner, and one just outside.
    const Rect r = rt.rect();
    // Offsets are given in the rectangle's own units before the turn and scale, so one unit
    // inwards from the minimum stays inside however the rectangle is rotated.
    auto screenOf = [&](Vector2 local) {
      return RectTransformUtility::WorldToScreenPoint(cam, rt.transform().TransformPoint(local));
    };
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(
        rt, screenOf(r.min() + Vector2(1, 1)), cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
        rt, screenOf(r.min() - Vector2(1, 1)), cam));
  }
}

// The batch conversion brings the rectangle up to date once, not per point: it must still give
// each point exactly what the one-point call gives, also after the camera, the rectangle's layout
// or its Transform moved (the cached inverse and the layout's adoption of a moved Transform).
TEST_F(CanvasTest, ManyScreenPointsConvertExactlyAsOneAtATime) {
  Camera& camera = MakeCamera({2, 1, -12}, {5, -10, 0});
  Canvas& canvas = MakeCanvas("ByCamera");
  canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(&camera);
  RectTransform& rt =
      MakeRect("Zone", canvas.gameObject(),
               {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .pivot = {0.2f, 0.7f}});
  rt.transform().SetLocalEulerAngles({0, 0, 20});
  const std::vector<Vector2> screen{{10, 20}, {360.5f, 640.25f}, {719, 1279}, {-50, 3000}};
  auto check = [&](const char* after) {
    SCOPED_TRACE(after);
    std::vector<Vector2> expected;
    for (Vector2 p : screen) {
      Vector2 local;
      // A point whose conversion fails adds nothing, so the results close up. Index i below counts
      // converted points and is not an index into the screen list.
      if (RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, p, &camera, local)) {
        expected.push_back(local);
      }
    }
    std::vector<Vector2> batch;
    RectTransformUtility::ScreenPointsToLocalPointsInRectangle(rt, screen, &camera, batch);
    ASSERT_EQ(batch.size(), expected.size());
    for (size_t i = 0; i < batch.size(); ++i) {
      // The comparison is exact on purpose: the batch must give the same floats as the single
      // call, with no tolerance.
      EXPECT_EQ(batch[i].x, expected[i].x) << i;
      EXPECT_EQ(batch[i].y, expected[i].y) << i;
    }
  };
  // This first run also fills whatever is cached, so each later check would expose a value left
  // over from before its change.
  check("start");
  camera.transform().SetPosition({-3, 4, -15});
  check("the camera moved");
  rt.SetAnchoredPosition({33.3f, -7.7f});
  check("the layout moved");
  rt.transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
  check("the Transform moved");
  // Turned across the view, the plane lies behind some of the rays: both leave those out.
  rt.transform().SetLocalEulerAngles({0, 90, 0});
  camera.transform().SetEulerAngles({});
  check("edge-on");
}

TEST_F(CanvasTest, NestedCanvasSortsWithItsRootUnlessOverridden) {
  Canvas& root = MakeCanvas();
  root.SetSortingOrder(3);
  RectTransform& inner = MakeRect("Inner", root.gameObject());
  Canvas& nested = inner.gameObject().AddComponent<Canvas>();
  nested.SetSortingOrder(9);
  EXPECT_FALSE(nested.isRootCanvas());
  EXPECT_EQ(nested.rootCanvas(), &root);
  // The nested canvas keeps its own 9 while it reports the root's 3. Turning the override on
  // brings the 9 back without setting it again.
  EXPECT_EQ(nested.sortingOrder(), 3);
  nested.SetOverrideSorting(true);
  EXPECT_EQ(nested.sortingOrder(), 9);
  // The root's factor reaches the nested canvas too. The corner check below counts in it: 100
  // pixels from the centre are 50 units at factor 2.
  root.SetScaleFactor(2);
  EXPECT_FLOAT_EQ(nested.scaleFactor(), 2);
  // The nested canvas is laid out as an ordinary rectangle of its parent.
  EXPECT_TRUE(Near(inner.GetWorldCorners()[0], Vector3(360 - 100, 640 - 100, 0)));
}

}  // namespace

namespace {

using CanvasLayoutTest = UiTest::UiScene;

// The per-frame layout pass writes every shown rectangle's Transform (what a renderer reads)
// against its parent's fresh layout, top down; a hidden branch is laid out once it is shown.
TEST_F(CanvasLayoutTest, ShownRectanglesFollowTheScreenAndHiddenOnesCatchUpWhenShown) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel =
      MakeRect("Panel", canvas.gameObject(),
               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-100, -100}});
  RectTransform& corner =
      MakeRect("Corner", panel.gameObject(),
               {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {10, 10}});
  RectTransform& hidden =
      MakeRect("Hidden", canvas.gameObject(),
               {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .sizeDelta = {10, 10}});
  // Hidden before the first frame, this rectangle has not yet been through a layout pass when it
  // is shown later.
  hidden.gameObject().SetActive(false);
  world.RunFrames(1);
  // The panel is 620 x 1180 after its 100-unit inset, and its top right corner lies half of that
  // from its centre: (310, 590).
  EXPECT_TRUE(Near(corner.transform().localPosition(), Vector3(310, 590, 0), 1e-3f));

  Engine::Screen::SetResolution(1080, 1920);
  world.RunFrames(1);
  // Read straight from the Transforms, without asking the rectangles first.
  EXPECT_TRUE(Near(panel.transform().localPosition(), Vector3(0, 0, 0), 1e-3f));
  // The panel is now 980 x 1820, giving (490, 910). If the child were placed before its parent was
  // resized, it would still show (310, 590).
  EXPECT_TRUE(Near(corner.transform().localPosition(), Vector3(490, 910, 0), 1e-3f));
  hidden.gameObject().SetActive(true);
  world.RunFrames(1);
  // The anchor is the canvas's lower right, (1080 / 2, -1920 / 2), so the rectangle uses the size
  // that was set while it was hidden.
  EXPECT_TRUE(Near(hidden.transform().localPosition(), Vector3(540, -960, 0), 1e-3f));
}

}  // namespace
