// How much faster the game's recognizer is than the plain reference, recognizing one real stroke
// against the whole authored catalogue. Both run in this program on the same strokes and
// templates; the ratios are printed at the end. "Cold" gives every recognition a new recognizer
// (templates prepared from scratch); "warm" reuses one, as the game does from stroke to stroke.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/assets/Assets.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "tests/game/support/DevStrokesFile.h"
#include "tests/game/support/ReferenceRecognizer.h"

namespace {

struct Workload {
  std::vector<GestureRecognizer::GesturePatternPtr> patterns;
  std::vector<GestureRecognizer::GestureData> strokes;
};

const Workload& Load() {
  static const Workload workload = [] {
    Workload w;
    const Engine::Assets assets(std::string(GG_SOURCE_DIR) + "/assets");
    for (const auto& entry : ZR::Game::Data::GestureTemplatesAsset::Load(assets).ToEntries()) {
      w.patterns.insert(w.patterns.end(), entry.Patterns.begin(), entry.Patterns.end());
    }
    // One stroke of every shape in the development set, taken from one subject and speed.
    std::map<std::string, bool> seen;
    for (const auto& s :
         GestureTest::LoadDevStrokes(std::string(GG_TEST_DATA_DIR) + "/dev-unistrokes.jsonl")) {
      if (seen[s.label]) continue;
      seen[s.label] = true;
      w.strokes.push_back(s.stroke);
    }
    // The benchmark is only meaningful if both recognizers agree on every stroke.
    GestureRecognizer::Recognizer recognizer;
    recognizer.patterns = w.patterns;
    for (const auto& stroke : w.strokes) {
      const auto game = recognizer.Recognize(stroke, true);
      const auto ref = ReferenceRecognizer::Recognize(stroke, w.patterns, true, 1);
      if (game.gesture != ref.gesture || game.score.positionDistance != ref.score.position ||
          game.score.curvatureDistance != ref.score.curvature ||
          game.score.angleDistance != ref.score.angle) {
        std::fprintf(stderr, "game and reference recognizers disagree\n");
        std::abort();
      }
    }
    return w;
  }();
  return workload;
}

void BM_Reference(benchmark::State& state) {
  const Workload& w = Load();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ReferenceRecognizer::Recognize(w.strokes[i++ % w.strokes.size()], w.patterns, true, 1));
  }
}

void BM_GameCold(benchmark::State& state) {
  const Workload& w = Load();
  std::size_t i = 0;
  for (auto _ : state) {
    GestureRecognizer::Recognizer recognizer;
    recognizer.patterns = w.patterns;
    benchmark::DoNotOptimize(recognizer.Recognize(w.strokes[i++ % w.strokes.size()], true));
  }
}

void BM_GameWarm(benchmark::State& state) {
  const Workload& w = Load();
  GestureRecognizer::Recognizer recognizer;
  recognizer.patterns = w.patterns;
  recognizer.Recognize(w.strokes[0], true);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(recognizer.Recognize(w.strokes[i++ % w.strokes.size()], true));
  }
}

BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameCold)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GameWarm)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const Workload& w = Load();
  std::printf("catalogue: %zu templates; %zu strokes, one per shape\n", w.patterns.size(),
              w.strokes.size());
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double reference = reporter.Time("BM_Reference/min_time:2.000");
  const double cold = reporter.Time("BM_GameCold/min_time:1.000");
  const double warm = reporter.Time("BM_GameWarm/min_time:1.000");
  if (reference > 0 && cold > 0 && warm > 0) {
    std::printf("speed-up over the reference: cold %.1fx, warm %.1fx\n", reference / cold,
                reference / warm);
  }
  benchmark::Shutdown();
  return 0;
}
