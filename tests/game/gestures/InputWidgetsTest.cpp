// The small input components around the capture: the drawing zone's panel following the settings
// flag, and the framework widget that reports presses only.
#include <gtest/gtest.h>

#include "engine/core/EventRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gestures/ButtonInputGod.h"
#include "game/ui/DrawZone.h"

namespace {

using Engine::GameObject;
using ZR::Game::UI::DrawZone;

// The event registry and the screen are reached through static calls, so their state outlives a
// test. Both are reset before each test, while the world is a member and therefore new for each
// one.
class InputWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::EventRegistry::ClearAllForTests();
    Engine::Screen::ResetForTests();
  }
  // Runs before the fixture's world is destroyed, so the registry is emptied while the test's
  // objects still exist.
  void TearDown() override { Engine::EventRegistry::ClearAllForTests(); }
  Engine::World world;
};

TEST_F(InputWidgetsTest, TheDrawPanelFollowsTheSettingsFlagAtEveryEnable) {
  for (const bool show : {true, false}) {
    for (const bool panelActiveBefore : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "show " << show << ", panel " << panelActiveBefore);
      GameObject& zoneObject = world.CreateGameObject("DrawZone");
      GameObject& panel = world.CreateGameObject("Panel", &zoneObject);
      panel.SetActive(panelActiveBefore);
      // The zone is switched off before the component is added, so the root and the flag are both
      // set before SetActive(true) brings the first enable.
      zoneObject.SetActive(false);
      DrawZone& zone = zoneObject.AddComponent<DrawZone>();
      zone.SetRoot(&panel);
      zone.SetShowDrawPanel(show);
      zoneObject.SetActive(true);
      EXPECT_EQ(panel.activeSelf(), show);
      // Someone else toggles the panel; the next enable puts it back.
      panel.SetActive(!show);
      // This time the component is toggled while its object stays active, which covers the second
      // way to an enable.
      zone.SetEnabled(false);
      zone.SetEnabled(true);
      EXPECT_EQ(panel.activeSelf(), show);
    }
  }
}

TEST_F(InputWidgetsTest, ADrawZoneWithoutItsPanelIsHarmless) {
  GameObject& zoneObject = world.CreateGameObject("DrawZone");
  GameObject& panel = world.CreateGameObject("Panel");
  DrawZone& zone = zoneObject.AddComponent<DrawZone>();
  zone.SetRoot(&panel);
  // The panel is no child of the zone here, so it can die while the zone still refers to it. The
  // enable that follows has to cope with a root that is gone.
  world.DestroyImmediate(&panel);
  zone.SetShowDrawPanel(true);
  zone.SetEnabled(false);
  zone.SetEnabled(true);
  EXPECT_EQ(zone.Root(), nullptr);
}

TEST_F(InputWidgetsTest, TheGodButtonReportsEveryPressAndNoRelease) {
  world.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
  GameObject& canvas = world.CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<Engine::Canvas>();
  GameObject& button = world.CreateGameObject("God", &canvas);
  Engine::RectTransform::Ensure(button).SetSizeDelta({200.0f, 200.0f});
  button.AddComponent<Engine::Image>();
  button.AddComponent<ZandrelSDKSlim::ButtonInputGod>();

  // The listeners capture these counters by reference. Declared before the subscription handles,
  // the counters are destroyed after them.
  int presses = 0;
  int others = 0;
  auto god = ZandrelSDKSlim::ButtonInputGod::TapGodListeners.Subscribe([&] { ++presses; });
  auto up = ZandrelSDKSlim::ButtonInputBase::TapUpListeners.Subscribe([&] { ++others; });
  auto down = ZandrelSDKSlim::ButtonInputBase::TapDownListeners.Subscribe(
      [&](Engine::Vector2) { ++others; });
  Engine::InputDevice& pointer = Engine::Input::Of(world).device();
  const Engine::Vector2 centre{360.0f, 640.0f};
  for (int tap = 0; tap < 3; ++tap) {
    pointer.SetPointer(centre, true);
    // Each pointer state gets a frame of its own. Without the released frame, the three taps would
    // look like one long press and the count could not reach 3.
    world.RunFrames(1);
    pointer.SetPointer(centre, false);
    world.RunFrames(1);
  }
  pointer.SetPointer({10.0f, 10.0f}, true);  // off the button
  world.RunFrames(1);
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(others, 0);
}

}  // namespace
