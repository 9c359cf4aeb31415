// The game's own frame cost during a balloon war, headless: the whole scene (managers, game
// cycle, round rules, the balloon war from its shipped templates; see MiniGameBenchScene) stepped
// at 60 Hz with six contestants, the opponents attacking on their timers (0.6 s) and the player
// drawing an offered gesture every 0.4 s, prizes drifting in, bullets flying and balloons popping,
// with a target score nobody reaches. "ratio_to_333us" compares a frame with a budget of 333 us
// for the game's logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/MiniGameBenchScene.h"
#include "game/content/BalloonWarsContent.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/balloonwars/MiniGameBalloonWars.h"

namespace {

using namespace ZR::Game;
using GlyphGauntlet::Bench::kBudgetMicroseconds;
using GlyphGauntlet::Bench::kFrame;
using GlyphGauntlet::Bench::MiniGameBenchScene;

// A target nobody reaches while frames are measured.
constexpr int kTarget = 1000000;
constexpr int kContestants = 6;

// The tournament scene walked into a balloon war whose countdown has just ended, then ten
// seconds of play so the slots hold prizes before frames are measured.
struct BalloonWarsScene {
  MiniGames::MiniGameBalloonWars* wars = nullptr;
  MiniGameBenchScene scene{{
      MiniGameBenchScene::eMiniGameType::BalloonsWar,
      [](Data::GameConfig& config) {
        config.Settings.MiniGames.BalloonWar.Score = kTarget;
        config.Settings.MiniGames.BalloonWar.m_PlayerCount = {kContestants, kContestants};
        // The opponents attack every 0.6 s.
        config.Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
      },
      [](const Engine::Prefab& player, const Engine::Prefab& enemy) {
        return Content::BalloonWarsContent::MiniGame(
            Content::BalloonWarsContent::LoadTemplateData(Engine::Assets::Main()), player, enemy);
      },
      [this](Engine::World& i_World) {
        wars = i_World.FindObjectOfType<MiniGames::MiniGameBalloonWars>();
        return wars != nullptr && wars->BalloonCharacters().size() == kContestants;
      },
      // Its intro over once the countdown has ended.
      [this](Engine::World&) { return wars != nullptr && wars->IsReady(); },
  }};
  Engine::World* world = scene.world.get();

  BalloonWarsScene() {
    if (wars != nullptr) world->RunFrames(600);
  }
};

void BM_BalloonWarsFrame(benchmark::State& state) {
  BalloonWarsScene scene;
  if (scene.wars == nullptr || scene.wars->BalloonCharacters().size() != kContestants) {
    const std::string message =
        "the balloon war did not start with its six contestants (" +
        std::to_string(scene.wars != nullptr ? scene.wars->BalloonCharacters().size() : 0) +
        ", ready " + std::to_string(scene.scene.IsReady()) + ")";
    state.SkipWithError(message.c_str());
    return;
  }
  int pickups = 0;
  Engine::Subscription won = Objects::BalloonPrize::PickupListeners.Subscribe(
      [&](Objects::BalloonPrize&, Objects::BalloonCharacter*) { pickups += 1; });
  const size_t prizesBefore = scene.wars->Prizes().size();
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // Every 0.4 s the player draws the first gesture offered, as the demo player does.
    if (++frame % 24 == 0) {
      const std::vector<Data::GestureType::eType> offered = scene.wars->GetGestures();
      if (!offered.empty()) Objects::ButtonGestureInput::GestureListeners.Raise(offered.front());
    }
    scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  state.counters["prizes_won"] = pickups;
  state.counters["prizes_spawned"] =
      static_cast<double>(scene.wars->Prizes().size() - prizesBefore);
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the round.
BENCHMARK(BM_BalloonWarsFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
