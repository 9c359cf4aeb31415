// Cost of one frame of 10,000 live particles against the frame's 1 ms budget for them: a still
// crowd (every particle moved, fallen, faded and shrunk) and a churning one (particles dying and
// the rate spawning new ones with their random draws, about 170 a frame). Prints each median
// time as a ratio to 1 ms, and the heap allocations in the warm frames (none expected).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/support/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using GlyphGauntlet::Bench::g_Allocations;

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1.0;

// An effect with every per-particle feature on: gravity, a colour gradient and a size curve.
Engine::ParticleSystem& MakeEffect(Engine::World& world, bool churn) {
  Engine::ParticleSystem& ps = world.CreateGameObject("fx").AddComponent<Engine::ParticleSystem>();
  Engine::ParticleSettings& s = ps.settings();
  s.maxParticles = kCount;
  s.simulationSpace = Engine::ParticleSimulationSpace::World;
  s.shape = Engine::ParticleShape::Sphere;
  s.startSpeed = {1.0f, 4.0f};
  s.startSize = {0.1f, 0.3f};
  s.gravity = {0.0f, -9.81f, 0.0f};
  s.colorOverLifetime.SetKeys({{0.0f, Engine::Color::white()},
                               {0.5f, Engine::Color::yellow()},
                               {1.0f, Engine::Color(1.0f, 0.0f, 0.0f, 0.0f)}});
  s.sizeOverLifetime.SetKeys({{0.0f, 0.2f}, {0.2f, 1.0f}, {1.0f, 0.0f}});
  s.startLifetime = churn ? Engine::ParticleRange(0.9f, 1.1f) : Engine::ParticleRange(1.0e6f);
  // Churning: a rate that keeps the pool about full; still: one fill and no more.
  s.rateOverTime = churn ? 0.98f * kCount : 0.0f;
  ps.SetAutoStep(false);
  ps.Play();
  if (churn) {
    for (int i = 0; i < 120; ++i) ps.Simulate(kFrame);
  } else {
    ps.Emit(kCount);
  }
  return ps;
}

// Heap allocations and frames of the last run of each benchmark (still, churning).
std::size_t g_RunAllocations[2] = {0, 0};
std::size_t g_RunFrames[2] = {0, 0};

void Frame(benchmark::State& state, bool churn) {
  Engine::Random::InitState(5);
  Engine::World world;
  Engine::ParticleSystem& ps = MakeEffect(world, churn);
  const std::size_t before = g_Allocations;
  std::size_t frames = 0;
  for (auto _ : state) {
    ps.Simulate(kFrame);
    benchmark::DoNotOptimize(ps.particleCount());
    ++frames;
  }
  g_RunAllocations[churn ? 1 : 0] = g_Allocations - before;
  g_RunFrames[churn ? 1 : 0] = frames;
  state.counters["live"] = ps.particleCount();
}

void Still(benchmark::State& state) { Frame(state, false); }
void Churn(benchmark::State& state) { Frame(state, true); }

BENCHMARK(Still)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(Churn)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        // Adjusted times are in the benchmark's unit (microseconds here).
        const double ms = run.GetAdjustedCPUTime() / 1000.0;
        std::printf("%s: %.3f ms per frame of %d particles = %.3f of the %.0f ms budget\n",
                    run.run_name.function_name.c_str(), ms, kCount, ms / kBudgetMs, kBudgetMs);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("heap allocations in warm frames: still %zu in %zu, churning %zu in %zu\n",
              g_RunAllocations[0], g_RunFrames[0], g_RunAllocations[1], g_RunFrames[1]);
  benchmark::Shutdown();
  return 0;
}
