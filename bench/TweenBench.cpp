// Cost of advancing 10,000 running float tweens for one frame, against the floor: a plain loop
// over {from, to, duration, elapsed} records that evaluates the same ease and writes through the
// same kind of setter. Prints each manager/floor ratio measured in this run (medians of the
// repetitions) and the heap allocations per manager frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

namespace {

using GlyphGauntlet::Bench::g_Allocations;

using namespace Engine::Tweening;

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr Ease kEase = Ease::OutQuad;  // the tweens' default ease

// Long enough that no tween completes however many frames the benchmark runs.
float DurationOf(int i) { return 100000.0f + 0.001f * static_cast<float>(i); }
float EndOf(int i) { return static_cast<float>(i % 100); }

// The kind of setter component shortcuts use: a function pointer and its context.
void SetValue(void* context, float value) { *static_cast<float*>(context) = value; }
float GetValue(void* context) { return *static_cast<float*>(context); }

enum class Writer { Function, Pointer, StdFunction };

struct PlainTween {
  float from;
  float to;
  float duration;
  float elapsed;
};

template <Writer kWriter>
void PlainLoop(benchmark::State& state) {
  std::vector<float> values(kCount, 0.0f);
  std::vector<PlainTween> tweens;
  std::vector<void (*)(void*, float)> setters(kCount, &SetValue);
  std::vector<void*> contexts;
  std::vector<float*> pointers;
  std::vector<std::function<void(float)>> functions;
  for (int i = 0; i < kCount; ++i) {
    tweens.push_back({0.0f, EndOf(i), DurationOf(i), 0.0f});
    contexts.push_back(&values[static_cast<std::size_t>(i)]);
    pointers.push_back(&values[static_cast<std::size_t>(i)]);
    float* target = &values[static_cast<std::size_t>(i)];
    functions.emplace_back([target](float v) { *target = v; });
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      PlainTween& t = tweens[i];
      t.elapsed += kFrame;
      float u = t.elapsed / t.duration;
      if (u > 1.0f) u = 1.0f;
      const float eased =
          Easing::Evaluate(kEase, u, Easing::kDefaultOvershoot, Easing::kDefaultPeriod);
      const float value = t.from + (t.to - t.from) * eased;
      if constexpr (kWriter == Writer::Function) setters[i](contexts[i], value);
      if constexpr (kWriter == Writer::Pointer) *pointers[i] = value;
      if constexpr (kWriter == Writer::StdFunction) functions[i](value);
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(values.data());
}

// kShortcut: what a component shortcut adds to a tween: a target key with a liveness check.
template <Writer kWriter, bool kShortcut = false>
void Manager(benchmark::State& state) {
  std::vector<float> values(kCount, 0.0f);
  TweenManager manager;
  manager.SetCapacity(kCount, 0);
  bool alive = true;
  for (int i = 0; i < kCount; ++i) {
    float* target = &values[static_cast<std::size_t>(i)];
    Tween t;
    if constexpr (kWriter == Writer::Function) {
      t = manager.To(TweenAccessor<float>(&GetValue, &SetValue, target), EndOf(i), DurationOf(i));
    }
    if constexpr (kWriter == Writer::Pointer) t = manager.To(target, EndOf(i), DurationOf(i));
    if constexpr (kWriter == Writer::StdFunction) {
      t = manager.To([target] { return *target; }, [target](float v) { *target = v; }, EndOf(i),
                     DurationOf(i));
    }
    if constexpr (kShortcut) t.SetTarget(target, [&alive] { return alive; });
  }
  manager.Update(UpdatePass::Normal, kFrame, kFrame);  // start-up (values captured) off the clock
  const std::size_t allocationsBefore = g_Allocations;
  std::size_t frames = 0;
  for (auto _ : state) {
    manager.Update(UpdatePass::Normal, kFrame, kFrame);
    benchmark::ClobberMemory();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames == 0
          ? 0.0
          : static_cast<double>(g_Allocations - allocationsBefore) / static_cast<double>(frames);
  benchmark::DoNotOptimize(values.data());
}

void Configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true)->MinTime(0.2);
}

BENCHMARK(PlainLoop<Writer::Function>)->Name("Floor/FunctionSetter")->Apply(Configure);
BENCHMARK(Manager<Writer::Function>)->Name("Manager/FunctionSetter")->Apply(Configure);
BENCHMARK(PlainLoop<Writer::Pointer>)->Name("Floor/PointerTarget")->Apply(Configure);
BENCHMARK(Manager<Writer::Pointer>)->Name("Manager/PointerTarget")->Apply(Configure);
BENCHMARK(PlainLoop<Writer::StdFunction>)->Name("Floor/StdFunctionSetter")->Apply(Configure);
BENCHMARK(Manager<Writer::StdFunction>)->Name("Manager/StdFunctionSetter")->Apply(Configure);
BENCHMARK(Manager<Writer::Function, true>)
    ->Name("Manager/FunctionSetterWithLiveness")
    ->Apply(Configure);

// Keeps the median CPU time of every benchmark so the ratios come from this one run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median")
        m_Medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    const char* pairs[][2] = {
        {"Manager/FunctionSetter", "Floor/FunctionSetter"},
        {"Manager/PointerTarget", "Floor/PointerTarget"},
        {"Manager/StdFunctionSetter", "Floor/StdFunctionSetter"},
        {"Manager/FunctionSetterWithLiveness", "Floor/FunctionSetter"},
    };
    std::printf("\nRatios (median CPU time per frame of %d tweens, manager / floor):\n", kCount);
    for (const auto& pair : pairs) {
      const auto manager = m_Medians.find(pair[0]);
      const auto floor = m_Medians.find(pair[1]);
      if (manager == m_Medians.end() || floor == m_Medians.end() || floor->second <= 0.0) continue;
      std::printf("  %-36s / %-24s = %.2fx\n", pair[0], pair[1], manager->second / floor->second);
    }
  }

 private:
  std::map<std::string, double> m_Medians;
};

}  // namespace

int main(int argc, char** argv) {
  // Interleaved repetitions: on a shared machine, drift then hits both sides of a ratio alike.
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  constexpr int kMaxArgs = 32;
  char* args[kMaxArgs + 2] = {};
  int count = 0;
  for (int i = 0; i < argc && i < kMaxArgs; ++i) {
    args[count++] = argv[i];
    if (i == 0) args[count++] = interleave;
  }
  argc = count;
  argv = args;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
