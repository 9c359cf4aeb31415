// The assembled game, headless, as `glyph-gauntlet sim` plays it: the real scene with the shipped
// skins (puppets, feet, every look), the demo player drawing real strokes through the capture and
// the recognizer.
//   BM_TournamentWelcomeToWinner/0: one whole tournament drawn from the shipped pool of five
//     mini-games; /1: the same with the pool and the opening order cut to the race alone (the
//     ratio of the two is what the other four cost). "x_real_time" is game time over wall time
//     (the goal is at least 1000).
//   BM_TenRunnerRaceFrame: one 60 Hz frame of the world while ten runners race (the player
//     drawing, nine opponents striding); "ratio_to_333us" compares it with 2% of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/HeadlessSession.h"
#include "engine/core/EventRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/core/SingletonRegistry.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/tournament/GameCycleManager.h"

namespace {

using GlyphGauntlet::HeadlessSession;
using GlyphGauntlet::SessionOptions;

SessionOptions Options(uint64_t i_Seed) {
  SessionOptions options;
  options.AssetsRoot = GG_SOURCE_DIR "/assets";
  options.Seed = i_Seed;
  options.Skill = 1.0f;
  return options;
}

void Forget() {
  Engine::EventRegistry::ClearAllForTests();
  ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
}

void BM_TournamentWelcomeToWinner(benchmark::State& state) {
  double simulated = 0.0;
  double wall = 0.0;
  int won = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Forget();
    auto session = std::make_unique<HeadlessSession>(Options(5));
    if (state.range(0) == 1) {
      auto& miniGames = ZR::Game::Data::GameConfig::Instance()->Settings.MiniGames;
      miniGames.MiniGames = {ZR::Game::Data::GameConstants::eMiniGameType::Running};
      miniGames.MiniGameSort.m_MiniGames = miniGames.MiniGames;
    }
    state.ResumeTiming();
    const GlyphGauntlet::SessionSummary summary = session->Play(1);
    state.PauseTiming();
    simulated += summary.SimulatedSeconds;
    wall += summary.WallSeconds;
    won += summary.Tally.Won;
    session.reset();
    state.ResumeTiming();
  }
  state.counters["x_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
  state.counters["game_seconds"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TournamentWelcomeToWinner)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_TenRunnerRaceFrame(benchmark::State& state) {
  Forget();
  auto session = std::make_unique<HeadlessSession>(Options(5));
  // Every race of this session has ten runners.
  auto config =
      std::make_unique<ZR::Game::Data::GameConfig>(*ZR::Game::Data::GameConfig::Instance());
  config->Settings.MiniGames.Running.m_PlayerCount = {10, 10};
  config->Settings.MiniGames.Running.StepCount = {30, 30};
  ZR::Game::Data::GameConfig::SetInstance(std::move(config));
  bool started = false;
  auto subscription =
      ZandrelSDKSlim::GameManagerBase::OnLevelStarted.Subscribe([&] { started = true; });
  Engine::World& world = session->world();
  if (!world.RunUntil([&] { return started; }, 60 * 120)) {
    state.SkipWithError("the race never started");
    return;
  }
  auto* race = world.FindObjectOfType<ZR::Game::MiniGames::MiniGameRunning>();
  if (race == nullptr || race->Roads().size() != 10) {
    state.SkipWithError("no ten-runner race");
    return;
  }
  for (auto _ : state) world.RunFrames(1);
  // Wall time over (frames x 333 us).
  state.counters["ratio_to_333us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 333e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenRunnerRaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

int main(int argc, char** argv) {
  Engine::Log::SetEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
