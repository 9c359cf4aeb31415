// The game's own frame cost during a magic duel, headless: the whole scene (managers, game
// cycle, round rules, the duel from its shipped templates; see MiniGameBenchScene) stepped at
// 60 Hz while the opponent casts on its timer (0.6 s) and the player draws the asked sign every
// 0.4 s, so the meeting point keeps moving, every hit bursts and a new sign grows in; the lead
// that decides is out of reach, so nobody falls. "ratio_to_333us" compares a frame with a budget
// of 333 us for the game's logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/MiniGameBenchScene.h"
#include "game/content/MagicDuelContent.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/magicduel/MiniGameMagicDuel.h"

namespace {

using namespace ZR::Game;
using GlyphGauntlet::Bench::kBudgetMicroseconds;
using GlyphGauntlet::Bench::kFrame;
using GlyphGauntlet::Bench::MiniGameBenchScene;
using MiniGames::MiniGameMagicDuel;

// A lead nobody reaches while frames are measured.
constexpr int kWinCount = 100000;

// The tournament scene walked into a duel whose countdown has just ended, its beams met.
struct DuelScene {
  MiniGameMagicDuel* duel = nullptr;
  MiniGameBenchScene scene{{
      MiniGameBenchScene::eMiniGameType::MagicDuel,
      [](Data::GameConfig& config) {
        config.Settings.MiniGames.MagicDuel.WinCount = kWinCount;
        // The opponent casts every 0.6 s.
        config.Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
      },
      [](const Engine::Prefab& player, const Engine::Prefab& enemy) {
        return Content::MagicDuelContent::MiniGame(
            Content::MagicDuelContent::LoadTemplateData(Engine::Assets::Main()), player, enemy);
      },
      [this](Engine::World& i_World) {
        duel = i_World.FindObjectOfType<MiniGameMagicDuel>();
        return duel != nullptr;
      },
      // Under way once both beams are out and have met in the middle.
      [this](Engine::World&) {
        if (duel == nullptr) return false;
        for (size_t i = 0; i < 2; ++i) {
          const auto* beam = duel->Duellist(i).MagicDuelLaser.Get();
          if (beam == nullptr || !beam->gameObject().activeSelf() || beam->IsHitMoving()) {
            return false;
          }
        }
        return true;
      },
  }};
};

void BM_MagicDuelFrame(benchmark::State& state) {
  DuelScene scene;
  MiniGameMagicDuel* duel = scene.duel;
  if (duel == nullptr || duel->CurrentGesture() == nullptr) {
    state.SkipWithError("the duel did not start with its beams met and a sign up");
    return;
  }
  int hits = 0;
  Engine::Subscription counted = MiniGameMagicDuel::HitListeners.Subscribe(
      [&](MiniGameMagicDuel&, const Objects::MagicCharacterData&) { hits += 1; });
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // Every 0.4 s the asked sign, as the capture hands it over after a stroke.
    if (++frame % 24 == 0) {
      const std::vector<Data::GestureType::eType> asked = duel->GetGestures();
      if (!asked.empty()) Objects::ButtonGestureInput::GestureListeners.Raise(asked[0]);
    }
    scene.scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  state.counters["hits"] = hits;
  state.counters["lead"] = duel->Lead();
  state.counters["signs"] = static_cast<double>(duel->Signs().size());
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the duel.
BENCHMARK(BM_MagicDuelFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
