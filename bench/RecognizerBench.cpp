// How much faster the game's recognizer is than the plain reference, recognizing one real stroke
// against the whole authored catalogue. Both run in this program on the same strokes and
// templates; the ratios are printed at the end. "Cold" gives every recognition a new recognizer
// (templates prepared from scratch); "warm" reuses one, as the game does from stroke to stroke.
// The two verdict benchmarks time every stroke of the development files through the game's
// verdict, with one type asked (each type in turn, as a mini-game asks) and with the whole
// catalogue asked, and report the slowest percent (p99) besides the mean: a stroke's verdict must
// come back within a frame or two however it was drawn.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/assets/Assets.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "tests/game/gestures/RealStrokes.h"
#include "tests/game/support/ReferenceRecognizer.h"

namespace {

using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureType;

struct Workload {
  std::vector<GestureRecognizer::GesturePatternPtr> patterns;
  std::vector<GestureRecognizer::GestureData> strokes;
};

// Every real stroke of both development files, and the catalogue as the game judges with it.
struct VerdictWorkload {
  std::vector<GestureJudge::Entry> entries;
  std::vector<GestureRecognizer::GestureData> strokes;
};

const VerdictWorkload& LoadVerdicts() {
  static const VerdictWorkload workload = [] {
    VerdictWorkload w;
    const Engine::Assets assets(std::string(GG_SOURCE_DIR) + "/assets");
    w.entries = ZR::Game::Data::GestureTemplatesAsset::Load(assets).ToEntries();
    for (auto& s : GestureTest::LoadAllRealStrokes(GG_TEST_DATA_DIR)) {
      w.strokes.push_back(std::move(s.stroke));
    }
    return w;
  }();
  return workload;
}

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
         GestureTest::LoadRealStrokes(std::string(GG_TEST_DATA_DIR) + "/dev-unistrokes.jsonl")) {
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

// This thread's CPU time in microseconds: on a busy machine the wall time of one verdict also holds
// the time the thread waited for a core.
double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double Percentile99(std::vector<double>& v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(0.99 * static_cast<double>(v.size() - 1))];
}

// Times each verdict on its own and reports the mean and the 99th percentile in microseconds, of
// wall time and of the thread's CPU time.
void TimeVerdicts(benchmark::State& state, bool i_OneType) {
  const VerdictWorkload& w = LoadVerdicts();
  const GestureJudge judge(w.entries);
  std::vector<GestureType::eType> all;
  for (const GestureJudge::Entry& e : w.entries) all.push_back(e.Type);
  GestureRecognizer::Recognizer recognizer;
  std::vector<double> micros, cpuMicros;
  std::size_t i = 0;
  for (auto _ : state) {
    // One type asked: every stroke with each type in turn; all asked: stroke after stroke.
    const std::size_t stroke = (i_OneType ? i / all.size() : i) % w.strokes.size();
    const std::vector<GestureType::eType> asked =
        i_OneType ? std::vector<GestureType::eType>{all[i % all.size()]} : all;
    const double cpuStart = ThreadCpuMicros();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(judge.Judge(recognizer, w.strokes[stroke], asked));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    cpuMicros.push_back(ThreadCpuMicros() - cpuStart);
    ++i;
  }
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["mean_us"] = micros.empty() ? 0.0 : sum / static_cast<double>(micros.size());
  state.counters["p99_us"] = Percentile99(micros);
  state.counters["p99_cpu_us"] = Percentile99(cpuMicros);
}

void BM_VerdictOneTypeAsked(benchmark::State& state) { TimeVerdicts(state, true); }
void BM_VerdictWholeCatalogue(benchmark::State& state) { TimeVerdicts(state, false); }

BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameCold)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GameWarm)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_VerdictOneTypeAsked)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_VerdictWholeCatalogue)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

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
