// The windowed game hears a person's mouse: a stroke pushed as SDL mouse events through SDL's own
// queue and picked up by the front end's event pump is captured on the drawing zone, recognized
// as the stone's gesture, and moves the player's runner exactly one stone.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "app/WindowSession.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/content/AutoPlayer.h"
#include "game/content/DemoStroke.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/ui/countdown/TimerGo.h"

namespace {

using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureTemplatesAsset;
using ZR::Game::Data::GestureType;

constexpr float kFrame = 1.0f / 60.0f;

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Engine screen pixels (y up) to window rows (y down) of the offscreen window, one point a pixel.
SDL_Event Mouse(Uint32 type, Engine::Vector2 at, int height) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(at.x + 0.5f);
  const int y = height - 1 - static_cast<int>(at.y + 0.5f);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

TEST(WindowStrokeTest, AStrokeOfMouseEventsThroughSdlMovesThePlayersRunnerOneStone) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  GlyphGauntlet::WindowSessionOptions options;
  options.Session.AssetsRoot = GG_SOURCE_DIR "/assets";
  options.Session.Seed = 7;
  // The demo player takes the taps up to the race; then it leaves the drawing to the mouse.
  options.Demo = true;
  options.Window.offscreen = true;
  options.Window.msaaSamples = 0;
  GlyphGauntlet::WindowSession session(options);
  ASSERT_TRUE(session.isOpen()) << session.openError();
  Engine::World& world = session.world();
  ZR::Game::Content::AutoPlayer* demo = session.handles().Player.Get();
  ASSERT_NE(demo, nullptr);

  bool raceStarted = false;
  std::vector<GestureJudge::Verdict> verdicts;
  std::vector<Engine::Subscription> heard;
  heard.push_back(ZR::Game::UI::TimerGo::StartedListeners.Subscribe(
      [demo] { demo->gameObject().SetActive(false); }));
  heard.push_back(ZR::Game::UI::TimerGo::FinishedListeners.Subscribe([&] { raceStarted = true; }));
  heard.push_back(ZR::Game::Objects::ButtonGestureInput::VerdictListeners.Subscribe(
      [&](const GestureJudge::Verdict& v) { verdicts.push_back(v); }));

  Frontend::FrontEnd& frontEnd = session.frontEnd();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const auto frame = [&] {
    ASSERT_TRUE(frontEnd.PumpEvents(world));
    world.Step(kFrame);
  };
  for (int i = 0; i < 60 * 120 && !raceStarted; ++i) frame();
  ASSERT_TRUE(raceStarted) << "no race within two minutes of game time";
  for (int i = 0; i < 10; ++i) frame();

  auto* race = world.FindObjectOfType<ZR::Game::MiniGames::MiniGameRunning>();
  ASSERT_NE(race, nullptr);
  const ZR::Game::MiniGames::Road* road = race->PlayerRoad();
  ASSERT_NE(road, nullptr);
  const int stoneBefore = road->StepIndex();
  const std::vector<GestureType::eType> asked = race->GetGestures();
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_TRUE(verdicts.empty()) << "nobody has drawn yet";

  // The asked shape's first template, drawn steadily across the middle of the drawing zone.
  const GestureTemplatesAsset templates = GestureTemplatesAsset::Load(Engine::Assets::Main());
  const GestureTemplatesAsset::Line* line = nullptr;
  for (const auto& gesture : templates.gestures) {
    if (gesture.type == asked.front() && !gesture.templates.empty()) {
      line = &gesture.templates.front().lines.front();
    }
  }
  ASSERT_NE(line, nullptr);
  const auto* zone = session.handles().Capture->gameObject().GetComponent<Engine::RectTransform>();
  ASSERT_NE(zone, nullptr);
  const std::array<Engine::Vector3, 4> corners = zone->GetWorldCorners();
  const Engine::Camera* camera = Engine::Canvas::Of(zone->gameObject())->eventCamera();
  const Engine::Vector2 min = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Engine::Vector2 max = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  ZR::Game::Content::DemoStroke::Style style;
  style.Centre = (min + max) * 0.5f;
  style.Size = 0.5f * std::min(max.x - min.x, max.y - min.y);
  const std::vector<Engine::Vector2> points =
      ZR::Game::Content::DemoStroke::FromLine(*line, style).FramePositions(kFrame);
  ASSERT_GE(points.size(), 2u);

  const int height = frontEnd.drawableSize().y;
  Push(Mouse(SDL_MOUSEBUTTONDOWN, points.front(), height));
  frame();
  for (const Engine::Vector2& at : points) {
    Push(Mouse(SDL_MOUSEMOTION, at, height));
    frame();
  }
  Push(Mouse(SDL_MOUSEBUTTONUP, points.back(), height));
  frame();
  // A windowed game recognizes on a worker thread and polls it once a frame; these frames are
  // not paced, so the wait is bounded by the clock (a loaded machine may take longer than a
  // second of unpaced frames), not by a frame count.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (verdicts.empty() && std::chrono::steady_clock::now() < deadline) {
    frame();
    std::this_thread::yield();
  }

  ASSERT_EQ(verdicts.size(), 1u) << "one stroke, one verdict";
  EXPECT_TRUE(verdicts.front().Accepted);
  EXPECT_EQ(verdicts.front().Type, asked.front());
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(road->StepIndex(), stoneBefore + 1) << "the runner strode onto the next stone";
}

}  // namespace
