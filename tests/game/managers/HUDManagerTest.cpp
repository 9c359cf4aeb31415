// The HUD's input button reaches the input manager: press and release through the real pointer
// path, found below the HUD by name, and nothing breaks without one.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/HUDManager.h"
#include "game/managers/InputManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::HUDManager;
using ZR::Game::Managers::InputManager;

// Drives pointer input through a small canvas and checks whether it arrives at the input manager
// as a held state. Hud puts the event system, the input manager and the button hierarchy in place
// before it adds the HUD component, then runs a frame so the components can start. The tests then
// change the pointer with Pointer and read IsInputDown after the frame that Pointer runs.
class HUDManagerTest : public GameTests::GameTestFixture {
 protected:
  Engine::GameObject& Hud(bool withButton) {
    world().CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    world().CreateGameObject("InputManager").AddComponent<InputManager>();
    Engine::GameObject& canvas = world().CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& hud = world().CreateGameObject("Hud", &canvas);
    Engine::RectTransform::Ensure(hud);
    if (withButton) {
      // The button sits two levels below the HUD, under Bar, so a search of the HUD's direct
      // children would not reach it.
      Engine::GameObject& bar = world().CreateGameObject("Bar", &hud);
      Engine::RectTransform::Ensure(bar);
      Engine::GameObject& input = world().CreateGameObject("Input", &bar);
      Engine::RectTransform::Ensure(input).SetSizeDelta({200.0f, 200.0f});
      input.AddComponent<Engine::Image>();
    }
    hud.AddComponent<HUDManager>();
    RunFrames(1);
    return hud;
  }
  void Pointer(bool down) {
    // Press and release use the same position, so only the down flag differs between calls.
    Engine::Input::Of(world()).device().SetPointer({360.0f, 640.0f}, down);
    RunFrames(1);
  }
};

TEST_F(HUDManagerTest, TheInputButtonsPressAndReleaseReachTheInputManager) {
  Hud(true);
  ASSERT_NE(HUDManager::Instance().InputButton(), nullptr);
  Pointer(true);
  EXPECT_TRUE(InputManager::Instance().IsInputDown());
  Pointer(false);
  EXPECT_FALSE(InputManager::Instance().IsInputDown());
  // Disabled, the manager no longer routes the button.
  HUDManager::Instance().SetEnabled(false);
  // The button was released before the HUD was disabled, so this is a fresh press and not a
  // leftover held state.
  Pointer(true);
  EXPECT_FALSE(InputManager::Instance().IsInputDown());
}

TEST_F(HUDManagerTest, AHudWithoutAnInputButtonRoutesNothing) {
  Hud(false);
  EXPECT_EQ(HUDManager::Instance().InputButton(), nullptr);
  Pointer(true);
  EXPECT_FALSE(InputManager::Instance().IsInputDown());
}

}  // namespace
