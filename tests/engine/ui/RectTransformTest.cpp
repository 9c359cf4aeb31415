// Rectangle layout: local rectangles and world corners from anchors, pivots and sizes, and the
// rectangle keeping pace with its parent and with whoever moves its Transform.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using MathTest::Near;
using UiTest::RectLayout;

// Checks a rectangle's layout numerically, in local space and in world space, where one overlay
// canvas unit is one pixel. Each test starts from a fresh canvas holding a 400x300 panel that
// spans x 160..560 and y 490..790, and most expected numbers derive from those edges. Tests add
// children to the panel, change a size, the screen or a Transform, then read back corners,
// anchored positions or offsets. One test reads only the Transform, so there a layout pass or a
// frame must run between the change and the read.
class RectTransformTest : public UiTest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    // The canvas has to exist before the panel, which is parented to its game object.
    canvas = &MakeCanvas();
    // A 400x300 panel in the middle of the 720x1280 overlay: its centre is pixel (360, 640).
    panel = &MakeRect("Panel", canvas->gameObject(), {.sizeDelta = {400, 300}});
  }
  Engine::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

// One row of the layout table. The rect is measured from the pivot before scaling, while worldMin
// and worldMax are opposite corners in pixels after scaling.
struct LayoutCase {
  const char* name;
  RectLayout layout;
  float scale;
  Rect rect;
  Vector2 worldMin, worldMax;
};

// In the first row the pivot lands at (360 + 10, 640 + 20) = (370, 660), and half the size either
// way gives x 320..420 and y 635..685. For stretched anchors the size delta adds to the parent's
// extent: 400 - 20 = 380 wide and 300 - 40 = 260 high.
TEST_F(RectTransformTest, RectAndWorldCornersFromAnchorsAndPivots) {
  const LayoutCase cases[] = {
      {"point anchors, centred pivot",
       {.anchoredPosition = {10, 20}, .sizeDelta = {100, 50}},
       1,
       {-50, -25, 100, 50},
       {320, 635},
       {420, 685}},
      {"scaled by its Transform about the pivot",
       {.anchoredPosition = {10, 20}, .sizeDelta = {100, 50}},
       2,
       {-50, -25, 100, 50},
       {270, 610},
       {470, 710}},
      {"stretched both ways with a negative size delta",
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -40}},
       1,
       {-190, -130, 380, 260},
       {170, 510},
       {550, 770}},
      {"bottom-left anchor and pivot",
       {.anchorMin = {0, 0},
        .anchorMax = {0, 0},
        .pivot = {0, 0},
        .anchoredPosition = {5, 5},
        .sizeDelta = {80, 60}},
       1,
       {0, 0, 80, 60},
       {165, 495},
       {245, 555}},
      {"top bar stretched horizontally, pivot on its top edge",
       {.anchorMin = {0, 1},
        .anchorMax = {1, 1},
        .pivot = {0.5f, 1},
        .anchoredPosition = {0, -10},
        .sizeDelta = {0, 50}},
       1,
       {-200, -50, 400, 50},
       {160, 730},
       {560, 780}},
      {"right-middle anchor, bottom-right pivot",
       {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0}, .sizeDelta = {100, 100}},
       1,
       {-100, 0, 100, 100},
       {460, 640},
       {560, 740}},
      {"anchors beyond the parent",
       {.anchorMin = {1.5f, 0.5f}, .anchorMax = {1.5f, 0.5f}, .sizeDelta = {20, 20}},
       1,
       {-10, -10, 20, 20},
       {750, 630},
       {770, 650}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = MakeRect(c.name, panel->gameObject(), c.layout);
    // Scaling by 2 about the pivot at x 370 turns a half width of 50 into 100, so the corners span
    // 270..470. The local rect and the anchored position must stay as they were.
    rt.transform().SetLocalScale({c.scale, c.scale, 1});
    EXPECT_EQ(rt.rect(), c.rect);
    EXPECT_TRUE(Near(rt.anchoredPosition(), c.layout.anchoredPosition));
    const auto corners = rt.GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], Vector3(c.worldMin, 0)));                  // bottom left
    EXPECT_TRUE(Near(corners[1], Vector3(c.worldMin.x, c.worldMax.y, 0)));  // top left
    EXPECT_TRUE(Near(corners[2], Vector3(c.worldMax, 0)));                  // top right
    EXPECT_TRUE(Near(corners[3], Vector3(c.worldMax.x, c.worldMin.y, 0)));  // bottom right
  }
}

TEST_F(RectTransformTest, OffsetsAreTheEdgesRelativeToTheAnchors) {
  RectTransform& rt = MakeRect("Stretch", panel->gameObject(),
                               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  // With full stretch the offsets move the edges directly: the left edge goes to 170 and the right
  // edge to 530, so the width is 360.
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  EXPECT_TRUE(Near(rt.offsetMin(), {10, 20}));
  EXPECT_TRUE(Near(rt.offsetMax(), {-30, -40}));
  const auto corners = rt.GetWorldCorners();
  EXPECT_TRUE(Near(corners[0], Vector3(160 + 10, 490 + 20, 0)));
  EXPECT_TRUE(Near(corners[2], Vector3(560 - 30, 790 - 40, 0)));

  // The size delta is the width minus the anchor span, 100 - 400 = -300, since the anchors
  // themselves stay stretched.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(rt.rect().width, 100);
  EXPECT_FLOAT_EQ(rt.sizeDelta().x, -300);
}

TEST_F(RectTransformTest, ChildFollowsItsAnchorsWhenTheParentResizes) {
  RectTransform& corner =
      MakeRect("TopRight", panel->gameObject(),
               {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {40, 40}});
  EXPECT_TRUE(Near(corner.GetWorldCorners()[2], panel->GetWorldCorners()[2]));
  panel->SetSizeDelta({600, 500});
  // The panel grows about its centre, so its top right is (360 + 300, 640 + 250).
  EXPECT_TRUE(Near(corner.GetWorldCorners()[2], Vector3(660, 890, 0)));
  // Anchor and pivot both sit on the panel's corner, so the offset between them stays zero
  // whatever the panel's size.
  EXPECT_TRUE(Near(corner.anchoredPosition(), Vector2::zero()));

  // The screen changes: the canvas, the centred panel and the corner move with it.
  Engine::Screen::SetResolution(1080, 1920);
  EXPECT_TRUE(Near(corner.GetWorldCorners()[2], Vector3(540 + 300, 960 + 250, 0)));
}

TEST_F(RectTransformTest, DrivenTransformsAreCurrentEveryFrame) {
  RectTransform& corner =
      MakeRect("TopRight", panel->gameObject(),
               {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {40, 40}});
  // The pivot is the top-right corner, so the Transform's position equals that corner.
  EXPECT_TRUE(Near(corner.transform().position(), Vector3(560, 790, 0)));
  // Read straight from the Transform, without asking the rectangle, after a layout pass.
  panel->SetSizeDelta({600, 500});
  Engine::Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(Near(corner.transform().position(), Vector3(660, 890, 0)));
  // A screen resize between frames is laid out before the frame's updates run.
  Engine::Screen::SetResolution(1080, 1920);
  Vector3 seenInUpdate;
  // Copies the target's position during Update, which shows what game code would see within the
  // frame. Both pointers must be set before the frame runs, because Update dereferences them
  // unchecked.
  struct Reader final : Engine::Component {
    Engine::Transform* target = nullptr;
    Vector3* seen = nullptr;
    void Update() override { *seen = target->position(); }
  };
  auto& reader = world.CreateGameObject("Reader").AddComponent<Reader>();
  reader.target = &corner.transform();
  reader.seen = &seenInUpdate;
  world.RunFrames(1);
  EXPECT_TRUE(Near(seenInUpdate, Vector3(540 + 300, 960 + 250, 0)));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& rt = MakeRect("Icon", panel->gameObject(),
                               {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {10, 10}});
  // Anchored at the panel's bottom-left corner, pixel (160, 490).
  rt.transform().SetPosition({200, 500, 0});
  // The distance from the anchor to the pivot: (200 - 160, 500 - 490).
  EXPECT_TRUE(Near(rt.anchoredPosition(), {40, 10}));
  rt.transform().SetLocalPosition({0, 0, 5});
  // Local zero is the panel's centred pivot, half of 400x300 away from its bottom-left corner.
  EXPECT_TRUE(Near(rt.anchoredPosition(), {200, 150}));
  EXPECT_FLOAT_EQ(rt.transform().localPosition().z, 5) << "depth stays the Transform's";

  // Reparenting with the world pose kept keeps the corners and re-measures the anchor.
  const auto before = rt.GetWorldCorners();
  // The anchors stay at (0, 0) but now refer to the canvas. The icon sits at the panel's centre,
  // so its anchored position becomes (360, 640).
  rt.gameObject().SetParent(&canvas->gameObject(), true);
  const auto after = rt.GetWorldCorners();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(after[i], before[i], 1e-3f));
  EXPECT_TRUE(Near(rt.anchoredPosition(), {360, 640}, 1e-3f)) << "now from the screen's corner";
}

TEST_F(RectTransformTest, RectangleWithoutAParentRectangleSitsAtItsTransform) {
  auto& go = world.CreateGameObject("Loose");
  go.transform().SetPosition({5, 6, 0});
  RectTransform& rt = RectTransform::Ensure(go);
  EXPECT_EQ(&RectTransform::Ensure(go), &rt) << "Ensure adds one rectangle only";
  rt.SetSizeDelta({10, 20});
  // With no parent rectangle to anchor to, the anchored position is simply the Transform's own x
  // and y.
  EXPECT_TRUE(Near(rt.anchoredPosition(), {5, 6}));
  // The centred pivot puts the rect's minimum at minus half of 10x20, independent of where the
  // object stands.
  EXPECT_EQ(rt.rect(), Rect(-5, -10, 10, 20));
}

}  // namespace
