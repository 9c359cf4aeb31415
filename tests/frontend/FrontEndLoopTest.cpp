// The real-time run of a world in the front end: every step is drawn, the run ends when the game
// quits, the game stands still while the window is in the background; and the display probe says
// no where only the offscreen driver is available.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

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

void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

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

// Counts its updates and quits on the third.
class QuitAfterThreeUpdates final : public Engine::Component {
 public:
  int updates = 0;

 protected:
  void Update() override {
    if (++updates == 3) Engine::Application::Quit();
  }
};

TEST_F(FrontEndLoopTest, TheGameStandsStillWhileTheWindowIsAwayAndResumesWithoutAJump) {
  Engine::World world;
  world.SetTargetFrameRate(100);
  Engine::GameObject& go = world.CreateGameObject("Camera");
  go.AddComponent<Engine::Camera>().SetMainCamera(true);
  auto& probe = go.AddComponent<QuitAfterThreeUpdates>();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  int updatesWhileAway = -1;
  std::chrono::steady_clock::time_point backAt;
  // SDL's queue takes events from any thread: the window comes back 400 ms later, longer than
  // the longest frame the game clocks accept (a third of a second).
  std::thread back([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    updatesWhileAway = probe.updates;
    backAt = std::chrono::steady_clock::now();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  });
  frontEnd().Run(world);
  back.join();
  // However slow the machine, the game's clock may only have run while the window was back.
  const double secondsBack =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - backAt).count();
  EXPECT_EQ(updatesWhileAway, 0) << "no step while the window was in the background";
  EXPECT_EQ(probe.updates, 3);
  EXPECT_FALSE(frontEnd().paused());
  EXPECT_LE(Engine::Time::time(), secondsBack + 1e-3) << "the time away was played as a frame";
}

TEST(HasDisplayTest, TheOffscreenDriverIsNoDisplay) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_FALSE(Frontend::HasDisplay());
}

}  // namespace
