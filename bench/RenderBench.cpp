// Drawing one frame of a race on the software rasterizer at the phone's size: ten capsule runners
// on a track of boxes with a canvas of images and captions over it. Reported as a share of half
// a 60 Hz frame (8.3 ms), the part of the frame the renderer may take. Once as a synthetic race of
// primitives, once as the game's own race scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/SessionWorld.h"
#include "app/StandInArt.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrontEnd.h"
#include "frontend/TextureCache.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/ui/countdown/TimerGo.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr double kHalfFrameSeconds = 1.0 / 120.0;

GameObject& Solid(Engine::World& world, Engine::PrimitiveType type, Vector3 position, Vector3 scale,
                  Color color) {
  GameObject& go = world.CreateGameObject("Solid");
  go.transform().SetPosition(position);
  go.transform().SetLocalScale(scale);
  auto& renderer = go.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(type);
  auto material = std::make_shared<Engine::Material>();
  material->SetColor(color);
  renderer.SetSharedMaterial(material);
  return go;
}

void UiElement(Engine::World& world, GameObject& canvas, Vector2 anchor, Vector2 position,
               Vector2 size, Color color, const char* caption) {
  GameObject& go = world.CreateGameObject(caption ? "Caption" : "Image", &canvas);
  auto& rt = Engine::RectTransform::Ensure(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  if (caption == nullptr) {
    go.AddComponent<Engine::Image>().SetColor(color);
    return;
  }
  auto& text = go.AddComponent<Engine::Text>();
  text.SetText(caption);
  text.SetFontSize(56);
  text.SetFontStyle(Engine::FontStyle::Bold);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.SetColor(color);
}

// The race: returns the runners so each frame can move them.
std::vector<GameObject*> BuildRace(Engine::World& world) {
  GameObject& cameraObject = world.CreateGameObject("Camera");
  cameraObject.transform().SetPosition({0.0f, 9.0f, -12.0f});
  cameraObject.transform().LookAt({0.0f, 0.0f, 10.0f});
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetMainCamera(true);
  camera.SetBackgroundColor({0.55f, 0.8f, 1.0f, 1.0f});
  world.CreateGameObject("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles(
      {50.0f, -30.0f, 0.0f});
  Solid(world, Engine::PrimitiveType::Plane, {0.0f, -0.01f, 20.0f}, {4.0f, 1.0f, 6.0f},
        {0.35f, 0.8f, 0.3f});
  // The track: two rails of boxes and the lanes' tiles.
  for (int i = 0; i < 30; ++i) {
    const float z = static_cast<float>(i) * 2.0f;
    Solid(world, Engine::PrimitiveType::Box, {-6.0f, 0.5f, z}, {0.6f, 1.0f, 1.8f},
          {1.0f, 0.85f, 0.1f});
    Solid(world, Engine::PrimitiveType::Box, {6.0f, 0.5f, z}, {0.6f, 1.0f, 1.8f},
          {1.0f, 0.85f, 0.1f});
    Solid(world, Engine::PrimitiveType::Box, {0.0f, 0.0f, z}, {11.0f, 0.1f, 1.9f},
          i % 2 ? Color{0.95f, 0.55f, 0.3f} : Color{1.0f, 0.65f, 0.4f});
  }
  std::vector<GameObject*> runners;
  const Color colours[] = {{0.95f, 0.2f, 0.2f},
                           {0.2f, 0.45f, 1.0f},
                           {1.0f, 0.4f, 0.8f},
                           {0.6f, 0.3f, 1.0f},
                           {0.1f, 0.8f, 0.7f}};
  for (int i = 0; i < 10; ++i) {
    runners.push_back(&Solid(world, Engine::PrimitiveType::Capsule,
                             {-4.5f + static_cast<float>(i), 1.0f, 2.0f}, {0.8f, 0.8f, 0.8f},
                             colours[i % 5]));
  }

  GameObject& canvas = world.CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<Engine::Canvas>();
  auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({720.0f, 1280.0f});
  UiElement(world, canvas, {0.5f, 1.0f}, {0.0f, -90.0f}, {680.0f, 140.0f},
            {1.0f, 0.55f, 0.1f, 0.9f}, nullptr);
  UiElement(world, canvas, {0.5f, 1.0f}, {0.0f, -90.0f}, {680.0f, 140.0f}, Color::white(),
            "ROUND 3 OF 5");
  UiElement(world, canvas, {0.0f, 0.0f}, {110.0f, 90.0f}, {180.0f, 120.0f},
            {0.2f, 0.45f, 1.0f, 1.0f}, nullptr);
  UiElement(world, canvas, {0.0f, 0.0f}, {110.0f, 90.0f}, {180.0f, 120.0f}, Color::white(), "12");
  UiElement(world, canvas, {1.0f, 0.0f}, {-110.0f, 90.0f}, {180.0f, 120.0f},
            {0.95f, 0.2f, 0.2f, 1.0f}, nullptr);
  UiElement(world, canvas, {1.0f, 0.0f}, {-110.0f, 90.0f}, {180.0f, 120.0f}, Color::white(), "3rd");
  UiElement(world, canvas, {0.5f, 0.5f}, {0.0f, 200.0f}, {700.0f, 200.0f}, Color::white(),
            "DRAW A CIRCLE!");
  return runners;
}

// An offscreen surface with the benchmark's MSAA samples (its argument); false (and the benchmark
// skipped) without an offscreen GL.
bool OpenOffscreen(Frontend::FrontEnd& frontEnd, benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine::Log::SetEnabled(false);
  Frontend::WindowOptions options;
  options.offscreen = true;
  options.msaaSamples = static_cast<int>(state.range(0));
  if (frontEnd.Open(options)) return true;
  state.SkipWithError(("no offscreen GL: " + frontEnd.lastError()).c_str());
  return false;
}

// One frame: the runners move, the frame is drawn and waited for.
void BM_RenderRace(benchmark::State& state) {
  Frontend::FrontEnd frontEnd;
  if (!OpenOffscreen(frontEnd, state)) return;
  Engine::World world;
  std::vector<GameObject*> runners = BuildRace(world);
  frontEnd.Render(world);
  frontEnd.Finish();
  float z = 2.0f;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    z += 0.05f;
    for (GameObject* runner : runners) {
      Vector3 p = runner->transform().position();
      p.z = z;
      runner->transform().SetPosition(p);
    }
    frontEnd.Render(world);
    frontEnd.Present();
    frontEnd.Finish();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perFrame = seconds / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = perFrame * 1e3;
  state.counters["share_of_half_frame"] = perFrame / kHalfFrameSeconds;
}
BENCHMARK(BM_RenderRace)
    ->Arg(0)
    ->Arg(4)
    ->ArgName("msaa")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The game's own race of ten runners: the whole scene of a session (lobby, level, canvas with its
// screens, the drawing zone) played by the demo player until a race has been on for a second;
// then each iteration steps the game one frame (not timed) and draws it (timed).
void BM_RenderGameRace(benchmark::State& state) {
  Frontend::FrontEnd frontEnd;
  if (!OpenOffscreen(frontEnd, state)) return;
  GlyphGauntlet::SessionOptions session;
  session.AssetsRoot = GG_SOURCE_DIR "/assets";
  bool raceOn = false;
  const Engine::Subscription started =
      ZR::Game::UI::TimerGo::FinishedListeners.Subscribe([&raceOn] { raceOn = true; });
  constexpr float kFrame = 1.0f / 60.0f;
  constexpr size_t kRunners = 10;
  // The first race's field is drawn (six to ten runners): the first seed that draws ten.
  std::unique_ptr<GlyphGauntlet::SessionWorld> game;
  const ZR::Game::MiniGames::MiniGameRunning* race = nullptr;
  for (uint64_t seed = 1; seed <= 64 && race == nullptr; ++seed) {
    game.reset();
    session.Seed = seed;
    game =
        std::make_unique<GlyphGauntlet::SessionWorld>(session, GlyphGauntlet::SessionWorld::Play{});
    raceOn = false;
    for (int i = 0; i < 60 * 300 && !raceOn; ++i) game->world().Step(kFrame);
    for (int i = 0; i < 60; ++i) game->world().Step(kFrame);
    const auto* found = game->world().FindObjectOfType<ZR::Game::MiniGames::MiniGameRunning>();
    if (raceOn && found != nullptr && found->Roads().size() == kRunners) race = found;
  }
  if (race == nullptr) {
    state.SkipWithError("no seed gave a first race of ten runners");
    return;
  }
  Engine::World& world = game->world();
  GlyphGauntlet::StandInArt::RegisterAll(
      frontEnd.textures(), ZR::Game::Data::GestureTemplatesAsset::Load(Engine::Assets::Main()));
  state.counters["seed"] = static_cast<double>(session.Seed);
  state.counters["runners"] = static_cast<double>(race->Roads().size());
  frontEnd.Render(world);
  frontEnd.Finish();
  double seconds = 0.0;
  for (auto _ : state) {
    world.Step(kFrame);
    const auto start = std::chrono::steady_clock::now();
    frontEnd.Render(world);
    frontEnd.Present();
    frontEnd.Finish();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perFrame = seconds / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = perFrame * 1e3;
  state.counters["share_of_half_frame"] = perFrame / kHalfFrameSeconds;
}
BENCHMARK(BM_RenderGameRace)
    ->Arg(0)
    ->ArgName("msaa")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
