// The per-frame cost of the canvases' layout pass over a screen-sized UI: laying out every
// rectangle against laying out only what changed (nothing, or one rectangle deep down), printed
// as ratios measured in this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// A canvas with screens of panels, each with rows of items holding a label: 4 levels, like the
// game's menus and HUD.
struct Ui {
  explicit Ui(int screens) {
    // Screen state is static, so it is reset to give every benchmark the same starting size.
    Engine::Screen::ResetForTests();
    auto& canvasGo = world.CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvasGo);
    canvasGo.AddComponent<Engine::Canvas>();
    for (int s = 0; s < screens; ++s) {
      auto& screen = world.CreateGameObject("Screen", &canvasGo);
      auto& srt = Engine::RectTransform::Ensure(screen);
      // Anchors from 0 to 1 stretch the rectangle over its parent, and the negative size delta
      // makes it 20 units smaller on each axis. Sizes therefore depend on the parent all the way
      // down to the items.
      srt.SetAnchors({0, 0}, {1, 1});
      srt.SetSizeDelta({-20, -20});
      for (int p = 0; p < 4; ++p) {
        auto& panel = world.CreateGameObject("Panel", &screen);
        auto& prt = Engine::RectTransform::Ensure(panel);
        // Panels share the height in quarters: p = 1 spans 0.25 to 0.5. The items below split the
        // width the same way.
        prt.SetAnchors({0, 0.25f * static_cast<float>(p)}, {1, 0.25f * static_cast<float>(p + 1)});
        prt.SetSizeDelta({-10, -10});
        for (int i = 0; i < 4; ++i) {
          auto& item = world.CreateGameObject("Item", &panel);
          auto& irt = Engine::RectTransform::Ensure(item);
          irt.SetAnchors({0.25f * static_cast<float>(i), 0},
                         {0.25f * static_cast<float>(i + 1), 1});
          irt.SetSizeDelta({-4, -4});
          auto& label = world.CreateGameObject("Label", &item);
          auto& lrt = Engine::RectTransform::Ensure(label);
          lrt.SetPivot({0, 1});
          lrt.SetSizeDelta({40, 12});
          // Holds the items, not the labels, so changing an entry also concerns the label beneath
          // it.
          leaves.push_back(&irt);
        }
      }
    }
    // Lets the first layout happen before anything is timed.
    world.RunFrames(3);
  }
  Engine::World world;
  std::vector<Engine::RectTransform*> leaves;
};

constexpr int kScreens = 4;  // 4 * (1 + 4 * (1 + 4 * 2)) = 148 rectangles

void LayOut(benchmark::State& state, bool full, bool changeOne) {
  Ui ui(kScreens);
  // A static switch that outlives this Ui, hence the reset after the loop.
  Engine::Canvas::SetFullLayout(full);
  float size = 1.0f;
  for (auto _ : state) {
    // Entry 7 is the first screen's second panel, fourth item. The width goes 2, 3, 4 and so on,
    // because setting an equal size again might not count as a change.
    if (changeOne) ui.leaves[7]->SetSizeDelta({size += 1.0f, -4});
    Engine::Canvas::ForceUpdateCanvases(ui.world);
  }
  Engine::Canvas::SetFullLayout(false);
}

void BM_LayoutFullUnchanged(benchmark::State& state) { LayOut(state, true, false); }
void BM_LayoutIncrementalUnchanged(benchmark::State& state) { LayOut(state, false, false); }
void BM_LayoutFullOneChanged(benchmark::State& state) { LayOut(state, true, true); }
void BM_LayoutIncrementalOneChanged(benchmark::State& state) { LayOut(state, false, true); }
BENCHMARK(BM_LayoutFullUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutIncrementalUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutFullOneChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutIncrementalOneChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

// Has its own main because each ratio needs the times of two finished benchmarks.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double fullSame = reporter.Time("BM_LayoutFullUnchanged");
  const double incSame = reporter.Time("BM_LayoutIncrementalUnchanged");
  const double fullOne = reporter.Time("BM_LayoutFullOneChanged");
  const double incOne = reporter.Time("BM_LayoutIncrementalOneChanged");
  // A filter on the command line can leave benchmarks out. The line is printed only when all four
  // have a time, which also keeps the divisors above zero.
  if (fullSame > 0 && incSame > 0 && fullOne > 0 && incOne > 0) {
    // As an example, 50 us full against 5 us incremental prints 10.0x. The rectangle count leaves
    // out the canvas itself.
    std::printf(
        "layout pass, %d rectangles: full / incremental = %.1fx when nothing changed, %.1fx "
        "when one rectangle changed\n",
        kScreens * (1 + 4 * (1 + 4 * 2)), fullSame / incSame, fullOne / incOne);
  }
  benchmark::Shutdown();
  return 0;
}
