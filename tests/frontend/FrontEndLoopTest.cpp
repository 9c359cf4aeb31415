// The real-time run of a world in the front end: every step is drawn, the run ends when the game
// quits; and the display probe says no where only the offscreen driver is available.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "frontend/HasDisplay.h"
#include "tests/frontend/OffscreenFrontEnd.h"

namespace {

// Turns the camera's background from black to white on its fifth update, then quits.
class QuitAfterFrames final : public Engine::Component {
 public:
  int updates = 0;

 protected:
  void Update() override {
    if (++updates == 5) {
      GetComponent<Engine::Camera>()->SetBackgroundColor(Engine::Color::white());
      Engine::Application::Quit();
    }
  }
};

class FrontEndLoopTest : public FrontendTest::OffscreenFrontEnd {};

TEST_F(FrontEndLoopTest, RunStepsInRealTimeDrawsTheLastStepAndEndsOnQuit) {
  Engine::World world;
  world.SetTargetFrameRate(100);
  Engine::GameObject& go = world.CreateGameObject("Camera");
  auto& camera = go.AddComponent<Engine::Camera>();
  camera.SetMainCamera(true);
  camera.SetBackgroundColor(Engine::Color::black());
  auto& probe = go.AddComponent<QuitAfterFrames>();

  const auto start = std::chrono::steady_clock::now();
  frontEnd().Run(world);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(probe.updates, 5);
  EXPECT_GE(seconds, 0.035) << "paced at the target rate, not as fast as possible";
  const Frontend::RgbaImage frame = frontEnd().ReadPixels();
  ASSERT_FALSE(frame.empty());
  EXPECT_LT(FrontendTest::ColorDistance(frame.At(10, 10), Engine::Color::white()), 0.001f)
      << "the step that quit was drawn";
}

TEST(HasDisplayTest, TheOffscreenDriverIsNoDisplay) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_FALSE(Frontend::HasDisplay());
}

}  // namespace
