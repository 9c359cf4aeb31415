// Pointer events driven through Input over fixed frames: which object gets the press, release,
// click and drag, across nested rectangles, scaled and camera canvases, canvas groups and
// sorting orders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::CanvasGroup;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::RectTransform;
using Engine::Vector2;
using UiTest::RectLayout;
using Lines = std::vector<std::string>;

// A plain raycast target.
class Panel final : public Engine::Graphic {};

// Writes "<object>.<event>" for every pointer event it receives.
class Recorder final : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  explicit Recorder(Lines* journal) : m_Journal(journal) {}
  std::function<void(PointerEventData&)> onDown;
  PointerEventData last;

  void OnPointerDown(PointerEventData& e) override {
    Note("down", e);
    if (onDown) onDown(e);
  }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }

 private:
  void Note(const char* what, PointerEventData& e) {
    last = e;
    m_Journal->push_back(name() + "." + what);
  }
  Lines* m_Journal;
};

// Takes presses and clicks but no drags.
class ClickOnly final : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler {
 public:
  explicit ClickOnly(Lines* journal) : m_Journal(journal) {}
  void OnPointerDown(PointerEventData&) override { m_Journal->push_back(name() + ".down"); }
  void OnPointerUp(PointerEventData&) override { m_Journal->push_back(name() + ".up"); }
  void OnPointerClick(PointerEventData&) override { m_Journal->push_back(name() + ".click"); }

 private:
  Lines* m_Journal;
};

class PointerEventsTest : public UiTest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    world.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    canvas = &MakeCanvas();
  }

  // A raycast target with a click-only handler (or none).
  RectTransform& Button(const std::string& name, GameObject& parent, const RectLayout& layout,
                        bool handler = true) {
    RectTransform& rt = MakeRect(name, parent, layout);
    rt.gameObject().AddComponent<Panel>();
    if (handler) rt.gameObject().AddComponent<ClickOnly>(&journal);
    return rt;
  }

  void Pointer(Vector2 position, bool down) {
    Engine::Input::Of(world).device().SetPointer(position, down);
    world.RunFrames(1);
  }
  void Tap(Vector2 position) {
    Pointer(position, true);
    Pointer(position, false);
  }
  Lines Take() { return std::exchange(journal, {}); }

  Engine::Canvas* canvas = nullptr;
  Lines journal;
};

TEST_F(PointerEventsTest, NestedRectanglesWithAnchorsAndPivots) {
  // A 600x400 panel centred on the screen: it spans pixels x 60..660, y 440..840.
  RectTransform& panel = Button("Panel", canvas->gameObject(), {.sizeDelta = {600, 400}});
  // Top-left corner button: anchored to the panel's top left with its pivot there.
  Button("TopLeft", panel.gameObject(),
         {.anchorMin = {0, 1},
          .anchorMax = {0, 1},
          .pivot = {0, 1},
          .anchoredPosition = {10, -10},
          .sizeDelta = {100, 50}});
  // A bar stretched along the bottom, 20 px inset; its child icon has no handler of its own.
  RectTransform& bar = Button(
      "Bar", panel.gameObject(),
      {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {-40, 60}});
  Button("Icon", bar.gameObject(), {.anchoredPosition = {200, 0}, .sizeDelta = {40, 40}},
         /*handler=*/false);

  struct Case {
    Vector2 tap;
    Lines expected;
  };
  const Case cases[] = {
      {{75, 825}, {"TopLeft.down", "TopLeft.up", "TopLeft.click"}},
      {{169, 791}, {"TopLeft.down", "TopLeft.up", "TopLeft.click"}},  // just inside its far corner
      {{171, 825}, {"Panel.down", "Panel.up", "Panel.click"}},        // just right of it
      {{81, 445}, {"Bar.down", "Bar.up", "Bar.click"}},
      // The icon (centre 360 + 200, 470) has no handler: its parent bar takes the press.
      {{560, 470}, {"Bar.down", "Bar.up", "Bar.click"}},
      {{30, 640}, {}},  // outside everything
  };
  for (const Case& c : cases) {
    Tap(c.tap);
    EXPECT_EQ(Take(), c.expected) << "tap at " << c.tap.x << ", " << c.tap.y;
  }
}

TEST_F(PointerEventsTest, CanvasScaledWithTheScreen) {
  auto& scaler = canvas->gameObject().AddComponent<Engine::CanvasScaler>();
  scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);
  // 200 canvas units at 2/3 scale: 133.3 px square centred at 360 + 300 * 2/3 = 560.
  Button("Right", canvas->gameObject(), {.anchoredPosition = {300, 0}, .sizeDelta = {200, 200}});
  Tap({560 + 66, 640});
  EXPECT_EQ(Take(), (Lines{"Right.down", "Right.up", "Right.click"}));
  Tap({560 + 67, 640});
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PointerEventsTest, CameraCanvasReadsThePointerThroughItsCamera) {
  Engine::Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0});
  canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(&camera);
  canvas->SetPlaneDistance(10);
  RectTransform& target = MakeRect("Target", canvas->gameObject(),
                                   {.anchoredPosition = {-200, 300}, .sizeDelta = {100, 100}});
  target.gameObject().AddComponent<Panel>();
  auto& rec = target.gameObject().AddComponent<Recorder>(&journal);
  // The canvas fills the view at one canvas unit per pixel, so the target is at pixel (160, 940).
  Tap({160 + 49, 940 - 49});
  EXPECT_EQ(Take(), (Lines{"Target.down", "Target.up", "Target.click"}));
  EXPECT_EQ(rec.last.pressEventCamera(), &camera);
  EXPECT_TRUE(MathTest::Near(rec.last.pointerPressRaycast.worldPosition,
                             camera.ScreenToWorldPoint({209, 891, 10}), 1e-3f));
  Tap({160 + 51, 940});
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PointerEventsTest, ReleaseGoesToThePressedObjectAfterThePointerLeftIt) {
  Button("A", canvas->gameObject(), {.anchoredPosition = {-200, 0}, .sizeDelta = {100, 100}});
  Button("B", canvas->gameObject(), {.anchoredPosition = {200, 0}, .sizeDelta = {100, 100}});
  Pointer({160, 640}, true);
  Pointer({560, 640}, true);  // over B now; A handles no drag, so the press stays with A
  Pointer({560, 640}, false);
  EXPECT_EQ(Take(), (Lines{"A.down", "A.up"})) << "no click: released over another object";

  // Leaving and coming back before the release still clicks.
  Pointer({160, 640}, true);
  Pointer({560, 640}, true);
  Pointer({165, 645}, true);
  Pointer({165, 645}, false);
  EXPECT_EQ(Take(), (Lines{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerEventsTest, DragsGoToTheDragHandlerAndEndOnRelease) {
  RectTransform& list = MakeRect("List", canvas->gameObject(), {.sizeDelta = {400, 400}});
  list.gameObject().AddComponent<Panel>();
  auto& rec = list.gameObject().AddComponent<Recorder>(&journal);
  Button("Item", list.gameObject(), {.sizeDelta = {100, 100}});
  EXPECT_EQ(rec.last.pointerId, 0);

  Pointer({360, 640}, true);
  Pointer({365, 640}, true);  // below the 10 px threshold: no drag yet
  EXPECT_EQ(Take(), Lines{"Item.down"});
  Pointer({375, 640}, true);  // 15 px from the press: the list takes the drag, the item lets go
  EXPECT_EQ(Take(), (Lines{"List.begin", "Item.up", "List.drag"}));
  Pointer({375, 640}, true);  // no movement, no drag event
  Pointer({700, 100}, true);  // far outside the list: still its drag
  EXPECT_EQ(Take(), Lines{"List.drag"});
  EXPECT_EQ(rec.last.delta, Vector2(325, -540));
  EXPECT_EQ(rec.last.pressPosition, Vector2(360, 640));
  Pointer({700, 100}, false);
  EXPECT_EQ(Take(), Lines{"List.end"}) << "the item lost the press to the drag: no click";
}

TEST_F(PointerEventsTest, ObjectThatTakesPressAndDragStillClicks) {
  RectTransform& knob = MakeRect("Knob", canvas->gameObject(), {.sizeDelta = {200, 200}});
  knob.gameObject().AddComponent<Panel>();
  knob.gameObject().AddComponent<Recorder>(&journal);
  Pointer({360, 640}, true);
  Pointer({380, 640}, true);
  Pointer({380, 640}, false);
  EXPECT_EQ(Take(),
            (Lines{"Knob.down", "Knob.begin", "Knob.drag", "Knob.up", "Knob.click", "Knob.end"}));
}

TEST_F(PointerEventsTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
  Button("Play", canvas->gameObject(), {.sizeDelta = {200, 200}});
  // A full-screen fade drawn above the button catches every press.
  RectTransform& fade = Button("Fade", canvas->gameObject(),
                               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
                               /*handler=*/false);
  Tap({360, 640});
  EXPECT_EQ(Take(), Lines{}) << "the fade has no handler but still blocks";
  auto& group = fade.gameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  Tap({360, 640});
  EXPECT_EQ(Take(), (Lines{"Play.down", "Play.up", "Play.click"}));

  // A group that ignores its parents blocks again below a non-blocking one.
  RectTransform& inner = Button("Inner", fade.gameObject(), {.sizeDelta = {50, 50}});
  Tap({360, 640});
  EXPECT_EQ(Take(), (Lines{"Play.down", "Play.up", "Play.click"}));
  auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
  innerGroup.SetIgnoreParentGroups(true);
  Tap({360, 640});
  EXPECT_EQ(Take(), (Lines{"Inner.down", "Inner.up", "Inner.click"}));
}

TEST_F(PointerEventsTest, CanvasGroupsCombineDownTheHierarchy) {
  RectTransform& outer = MakeRect("Outer", canvas->gameObject());
  RectTransform& middle = MakeRect("Middle", outer.gameObject());
  RectTransform& leaf = MakeRect("Leaf", middle.gameObject());
  auto& a = outer.gameObject().AddComponent<CanvasGroup>();
  auto& b = middle.gameObject().AddComponent<CanvasGroup>();
  a.SetAlpha(0.5f);
  b.SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.2f);
  a.SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::IsInteractable(leaf.gameObject()));
  EXPECT_TRUE(CanvasGroup::IsInteractable(canvas->gameObject()));
  b.SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.4f);
  EXPECT_TRUE(CanvasGroup::IsInteractable(leaf.gameObject()));
  b.SetEnabled(false);  // a disabled group counts for nothing, its ignore flag included
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.5f);
  EXPECT_FALSE(CanvasGroup::IsInteractable(leaf.gameObject()));
  a.SetAlpha(3.0f);
  EXPECT_FLOAT_EQ(a.alpha(), 1.0f);
}

TEST_F(PointerEventsTest, SortingOrderAndHierarchyPickTheTopmost) {
  // `canvas` (order 0) was created first; three more overlap it at the screen centre.
  Button("Base", canvas->gameObject(), {.sizeDelta = {300, 300}});
  Engine::Canvas& high = MakeCanvas("High");
  high.SetSortingOrder(5);
  Button("HighButton", high.gameObject(), {.sizeDelta = {100, 100}});
  Engine::Canvas& later = MakeCanvas("Later");  // order 0, but later in the hierarchy than Base
  Button("LaterButton", later.gameObject(), {.sizeDelta = {200, 200}});
  Engine::Camera& camera = MakeCamera({0, 0, -10});
  Engine::Canvas& byCamera = MakeCanvas("ByCamera");
  byCamera.SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
  byCamera.SetWorldCamera(&camera);
  byCamera.SetSortingOrder(100);
  Button("CameraButton", byCamera.gameObject(), {.sizeDelta = {700, 1200}});

  Tap({360, 640});
  EXPECT_EQ(Take(), (Lines{"HighButton.down", "HighButton.up", "HighButton.click"}));
  Tap({360 + 80, 640});
  EXPECT_EQ(Take(), (Lines{"LaterButton.down", "LaterButton.up", "LaterButton.click"}));
  Tap({360 + 120, 640});
  EXPECT_EQ(Take(), (Lines{"Base.down", "Base.up", "Base.click"}));
  Tap({360 + 200, 640});
  EXPECT_EQ(Take(), (Lines{"CameraButton.down", "CameraButton.up", "CameraButton.click"}))
      << "overlay canvases lie above camera canvases whatever their order";

  // Within one canvas the sibling drawn last is on top; moving it first hands the press back.
  auto* es = Engine::EventSystem::current();
  ASSERT_NE(es, nullptr);
  ASSERT_EQ(es->RaycastAll({360 + 80, 640}).size(), 3u);
  later.gameObject().SetAsFirstSibling();
  Tap({360 + 80, 640});
  EXPECT_EQ(Take(), (Lines{"Base.down", "Base.up", "Base.click"}));
}

TEST_F(PointerEventsTest, TapBetweenTwoFramesStillClicks) {
  Button("A", canvas->gameObject(), {.sizeDelta = {100, 100}});
  // A second event system must not deliver the same tap again.
  world.CreateGameObject("Second").AddComponent<Engine::EventSystem>();
  auto& device = Engine::Input::Of(world).device();
  device.SetPointer({360, 640}, true);
  device.SetPointer({360, 640}, false);
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerEventsTest, PressedObjectDestroyedBeforeReleaseIsSkipped) {
  RectTransform& a = MakeRect("A", canvas->gameObject(), {.sizeDelta = {100, 100}});
  a.gameObject().AddComponent<Panel>();
  auto& rec = a.gameObject().AddComponent<Recorder>(&journal);
  rec.onDown = [this, &a](PointerEventData&) { world.Destroy(&a.gameObject()); };
  Pointer({360, 640}, true);
  Pointer({380, 640}, true);
  Pointer({380, 640}, false);
  EXPECT_EQ(Take(), Lines{"A.down"});
}

TEST_F(PointerEventsTest, DisablingTheEventSystemEndsThePress) {
  RectTransform& a = MakeRect("A", canvas->gameObject(), {.sizeDelta = {100, 100}});
  a.gameObject().AddComponent<Panel>();
  a.gameObject().AddComponent<Recorder>(&journal);
  Pointer({360, 640}, true);
  Pointer({375, 640}, true);
  Engine::EventSystem::current()->SetEnabled(false);
  EXPECT_EQ(Engine::EventSystem::current(), nullptr);
  Pointer({375, 640}, false);
  EXPECT_EQ(Take(), (Lines{"A.down", "A.begin", "A.drag", "A.up", "A.end"}));
}

}  // namespace
