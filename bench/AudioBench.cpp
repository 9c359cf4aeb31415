// The mixer's cost: sixteen looping voices at odd pitches (so every sample is interpolated)
// mixed into a 44.1 kHz stereo device buffer of 512 frames, as the window's audio thread does.
// The ratio printed at the end is the CPU time of one buffer against the buffer's own length in
// real time: the share of one core the mix takes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/audio/AudioMixer.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 512;

void BM_Mix(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  Engine::AudioMixer mixer(kRate);
  std::vector<float> tone(22050);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
  }
  auto clip = std::make_shared<const Engine::AudioClip>("tone", 22050, std::move(tone));
  const Engine::AudioMixer::Group group = mixer.CreateGroup();
  for (int v = 0; v < voices; ++v) {
    mixer.Play(clip, {.Volume = 0.2f,
                      .Pitch = 0.9f + 0.013f * static_cast<float>(v),
                      .Loop = true,
                      .InGroup = group});
  }
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    mixer.Render(out.data(), kFrames, 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_Mix)->Arg(16)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Real time per buffer against the buffer's length (nanoseconds both).
  const double buffer = 1e9 * kFrames / kRate;
  for (const char* name : {"BM_Mix/16", "BM_Mix/48"}) {
    const double microseconds = reporter.Time(name);
    if (microseconds > 0.0) {
      std::printf("%s: %.3f%% of one core (%.2f us per %.2f ms buffer)\n", name,
                  100.0 * microseconds * 1e3 / buffer, microseconds, buffer / 1e6);
    }
  }
  benchmark::Shutdown();
  return 0;
}
