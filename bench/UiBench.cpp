// Costs of the UI work that runs inside a frame, set against the 60 fps frame budget: rebuilding
// the gesture trail's mesh (done after every appended point of a stroke) and finding the topmost
// raycast target under the pointer in a screen-sized UI.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Reports the share of a 60 fps frame one iteration takes: time / (iterations * budget).
void ReportBudgetShare(benchmark::State& state) {
  state.counters["frame_share"] =
      benchmark::Counter(kFrameBudgetSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

void BM_TrailMesh(benchmark::State& state) {
  Engine::World world;
  auto& go = world.CreateGameObject("Trail");
  Engine::RectTransform::Ensure(go).SetSizeDelta({720, 1280});
  auto& line = go.AddComponent<Engine::UILineRenderer>();
  line.SetLineThickness(24);
  line.SetLineJoins(Engine::UILineRenderer::JoinType::Round);
  line.SetLineCaps(Engine::UILineRenderer::CapType::Round);
  std::vector<Engine::Vector2> points;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    points.push_back({300.0f * std::cos(t * 12.0f) * t, 300.0f * std::sin(t * 12.0f) * t});
  }
  line.SetPoints(points);
  for (auto _ : state) {
    Engine::UIMesh mesh = line.BuildMesh();
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  ReportBudgetShare(state);
}
BENCHMARK(BM_TrailMesh)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
  Engine::Screen::ResetForTests();
  Engine::World world;
  auto& es = world.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
  auto& canvasGo = world.CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvasGo);
  canvasGo.AddComponent<Engine::Canvas>();
  // Screens of panels, each with rows of images: a busy HUD.
  const int graphics = static_cast<int>(state.range(0));
  Engine::GameObject* panel = nullptr;
  for (int i = 0; i < graphics; ++i) {
    if (i % 10 == 0) {
      panel = &world.CreateGameObject("Panel", &canvasGo);
      Engine::RectTransform::Ensure(*panel).SetSizeDelta({600, 1000});
    }
    auto& g = world.CreateGameObject("Image", panel);
    auto& rt = Engine::RectTransform::Ensure(g);
    rt.SetSizeDelta({80, 80});
    rt.SetAnchoredPosition(
        {static_cast<float>((i % 10) * 50 - 250), static_cast<float>(i % 7) * 40});
    g.AddComponent<Engine::Image>();
  }
  for (auto _ : state) {
    auto hits = es.RaycastAll({360, 660});
    benchmark::DoNotOptimize(hits.data());
  }
  ReportBudgetShare(state);
}
BENCHMARK(BM_RaycastAll)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
