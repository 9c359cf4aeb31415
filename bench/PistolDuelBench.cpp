// The game's own frame cost during a pistol duel, headless: the whole scene (managers, game
// cycle, round rules, the duel from its shipped templates; see MiniGameBenchScene) stepped at
// 60 Hz while the opponent fires on its timer (0.6 s) and the player every 0.4 s, with bullets
// flying both ways and lives enough that nobody falls. "ratio_to_333us" compares a frame with a
// budget of 333 us for the game's logic.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/MiniGameBenchScene.h"
#include "game/content/PistolDuelContent.h"
#include "game/minigames/pistolduel/MiniGamePistolDuel.h"
#include "game/minigames/pistolduel/PistolDuelCharacterController.h"

namespace {

using namespace ZR::Game;
using GlyphGauntlet::Bench::kBudgetMicroseconds;
using GlyphGauntlet::Bench::kFrame;
using GlyphGauntlet::Bench::MiniGameBenchScene;

// Enough lives that nobody falls while frames are measured.
constexpr int kLives = 120;

// The tournament scene walked into a duel whose countdown has just ended.
struct DuelScene {
  MiniGames::MiniGamePistolDuel* duel = nullptr;
  MiniGameBenchScene scene{{
      MiniGameBenchScene::eMiniGameType::PistolDuel,
      [](Data::GameConfig& config) {
        config.Settings.MiniGames.PistolDuel.LiveCount = {kLives, kLives};
        // The opponent fires every 0.6 s.
        config.Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
      },
      [](const Engine::Prefab& player, const Engine::Prefab& enemy) {
        return Content::PistolDuelContent::MiniGame(
            Content::PistolDuelContent::LoadTemplateData(Engine::Assets::Main()), player, enemy);
      },
      [this](Engine::World& i_World) {
        duel = i_World.FindObjectOfType<MiniGames::MiniGamePistolDuel>();
        return duel != nullptr && duel->Spot(0) != nullptr && duel->Spot(0)->IsHookedUp() &&
               duel->Spot(1) != nullptr && duel->Spot(1)->IsHookedUp();
      },
      // Plays from the countdown on.
      {},
  }};
  Engine::World* world = scene.world.get();
};

void BM_DuelFrame(benchmark::State& state) {
  DuelScene scene;
  if (scene.duel == nullptr) {
    state.SkipWithError("the duel did not start with both duellists");
    return;
  }
  int shots = 0;
  Engine::Subscription fired = MiniGames::MiniGamePistolDuel::ShotListeners.Subscribe(
      [&](Objects::PistolDuelCharacterController&) { shots += 1; });
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // Every 0.4 s the player shoots as after a matching stroke; a stroke itself uses every sign
    // of its type, which would end the duel within a few strokes.
    if (++frame % 24 == 0) scene.duel->CreateAction(*scene.duel->Spot(0)->Character());
    scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  state.counters["shots"] = shots;
  state.counters["player_lives"] = scene.duel->Spot(0)->LiveCount();
  state.counters["opponent_lives"] = scene.duel->Spot(1)->LiveCount();
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the duel.
BENCHMARK(BM_DuelFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
