// The game's own frame cost during a ten-runner race, headless: the whole scene (managers, game
// cycle, round rules, the race from its shipped templates; see MiniGameBenchScene) stepped at
// 60 Hz while the nine opponents stride on their timers and the player draws a correct gesture
// every 0.4 s. "ratio_to_333us" compares a frame with a budget of 333 us for the game's logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/MiniGameBenchScene.h"
#include "game/content/RunningContent.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/running/MiniGameRunning.h"

namespace {

using namespace ZR::Game;
using GlyphGauntlet::Bench::kBudgetMicroseconds;
using GlyphGauntlet::Bench::kFrame;
using GlyphGauntlet::Bench::MiniGameBenchScene;

constexpr int kRunners = 10;
constexpr int kStones = 80;  // long enough that nobody finishes while frames are measured

// The tournament scene walked into a ten-runner race whose countdown has just ended.
struct RaceScene {
  MiniGames::MiniGameRunning* race = nullptr;
  MiniGameBenchScene scene{{
      MiniGameBenchScene::eMiniGameType::Running,
      [](Data::GameConfig& config) {
        config.Settings.MiniGames.Running.m_PlayerCount = {kRunners, kRunners};
        config.Settings.MiniGames.Running.StepCount = {kStones, kStones};
      },
      [](const Engine::Prefab& player, const Engine::Prefab& enemy) {
        return Content::RunningContent::MiniGame(
            Content::RunningContent::LoadTemplateData(Engine::Assets::Main()), player, enemy);
      },
      [this](Engine::World& i_World) {
        race = i_World.FindObjectOfType<MiniGames::MiniGameRunning>();
        if (race == nullptr || race->Roads().size() != kRunners) return false;
        for (const auto& road : race->Roads()) {
          if (!road->Character() || !road->Character()->Skin()) return false;
        }
        return true;
      },
      // Plays from the countdown on.
      {},
  }};
  Engine::World* world = scene.world.get();
};

// Building the scene stays outside the timed part. The loop sums its own clock readings around the
// gesture and the step, and the counters come from that sum.
void BM_RaceFrame(benchmark::State& state) {
  RaceScene scene;
  if (scene.race == nullptr || scene.race->Roads().size() != kRunners) {
    state.SkipWithError("the race did not start with ten runners");
    return;
  }
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // The counter is raised before the test, so the first gesture falls on frame 24. In 1500
    // frames that makes 62 gestures, fewer than the 80 stones.
    if (++frame % 24 == 0) {
      const std::vector<Data::GestureType::eType> asked = scene.race->GetGestures();
      // Raised before the step and inside the timed part, so the cost of handling the gesture
      // counts towards the frame. With no gesture asked for, the turn is passed over.
      if (!asked.empty()) Objects::ButtonGestureInput::GestureListeners.Raise(asked.front());
    }
    scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  // These totals show what the timing covered: strides above zero mean that the field was moving,
  // and a finished count above zero means that some frames had fewer active runners.
  int strides = 0;
  int finished = 0;
  for (const auto& road : scene.race->Roads()) {
    strides += road->StepIndex();
    finished += road->StepIndex() >= road->StepCount() ? 1 : 0;
  }
  // Mean time per frame: 0.15 s over 1500 frames gives 100 us, a ratio of about 0.3 to the budget.
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  state.counters["strides"] = strides;
  state.counters["finished"] = finished;
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the race.
BENCHMARK(BM_RaceFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
