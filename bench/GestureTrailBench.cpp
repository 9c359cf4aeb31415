// The trail refresh after each appended point of a 300-point stroke (conversion into the drawing
// rectangle, thinning, spline), against the 60 Hz frame budget.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/gestures/CatmullRom2D.h"
#include "game/gestures/GestureTrail.h"

namespace {

std::vector<Engine::Vector2> Stroke(int n) {
  std::vector<Engine::Vector2> points;
  for (int i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) * 0.05f;
    points.push_back(
        {360.0f + 200.0f * std::cos(a) + static_cast<float>(i), 640.0f + 200.0f * std::sin(2 * a)});
  }
  return points;
}

// One refresh at the stroke's last point: every raw point converted (an affine map stands in for
// the screen-to-rectangle conversion), thinned and smoothed.
void BM_TrailRefresh300Points(benchmark::State& state) {
  const auto raw = Stroke(300);
  ZR::Game::Objects::CatmullRom2D spline(5, false);
  std::vector<Engine::Vector2> local(raw.size());
  for (auto _ : state) {
    for (size_t i = 0; i < raw.size(); ++i) local[i] = (raw[i] - Engine::Vector2{360, 640}) * 0.75f;
    const auto* trail = ZR::Game::Objects::GestureTrail::Smooth(local, 0.98f, 20.0f, spline);
    benchmark::DoNotOptimize(trail);
  }
}
BENCHMARK(BM_TrailRefresh300Points);

}  // namespace

BENCHMARK_MAIN();
