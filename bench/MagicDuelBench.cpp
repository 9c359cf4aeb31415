// The game's own frame cost during a magic duel, headless: the whole scene (managers, game
// cycle, round rules, the duel from its shipped templates) stepped at 60 Hz while the opponent
// casts on its timer (0.6 s) and the player draws the asked sign every 0.4 s, so the meeting point
// keeps moving, every hit bursts and a new sign grows in; the lead that decides is out of reach,
// so nobody falls. The casters' skins are stand-ins (no puppet), so the ragdoll physics of the
// real skins is not in this figure. "ratio_to_333us" compares a frame with a budget of 333 us for
// the game's logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/MiniGameBenchScene.h"
#include "game/content/MagicDuelContent.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/magicduel/MiniGameMagicDuel.h"

namespace {

using ZR::Game::MiniGames::MiniGameMagicDuel;

// A lead nobody reaches while frames are measured.
constexpr int kWinCount = 100000;

void BM_MagicDuelFrame(benchmark::State& state) {
  MiniGameBench::Scene scene(
      [](ZR::Game::Data::GameConfig& config) {
        config.Settings.MiniGames.MiniGames = {
            ZR::Game::Data::GameConstants::eMiniGameType::MagicDuel};
        config.Settings.MiniGames.MagicDuel.WinCount = kWinCount;
        // The opponent casts every 0.6 s.
        config.Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
      },
      [](Engine::Prefab player, Engine::Prefab enemy) {
        return ZR::Game::Content::MagicDuelContent::MiniGame(
            ZR::Game::Content::MagicDuelContent::LoadTemplateData(Engine::Assets::Main()), player,
            enemy);
      },
      // Ready once both beams are out and have met in the middle.
      [](Engine::World& world) {
        const auto* duel = world.FindObjectOfType<MiniGameMagicDuel>();
        if (duel == nullptr) return false;
        for (size_t i = 0; i < 2; ++i) {
          const auto* beam = duel->Duellist(i).MagicDuelLaser.Get();
          if (beam == nullptr || !beam->gameObject().activeSelf() || beam->IsHitMoving()) {
            return false;
          }
        }
        return true;
      });
  MiniGameMagicDuel* duel = scene.world->FindObjectOfType<MiniGameMagicDuel>();
  if (!scene.isReady || duel == nullptr || duel->CurrentGesture() == nullptr) {
    state.SkipWithError("the duel did not start with its beams met and a sign up");
    return;
  }
  int hits = 0;
  Engine::Subscription counted = MiniGameMagicDuel::HitListeners.Subscribe(
      [&](MiniGameMagicDuel&, const ZR::Game::Objects::MagicCharacterData&) { hits += 1; });
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // Every 0.4 s the asked sign, as the capture hands it over after a stroke.
    if (++frame % 24 == 0) {
      const std::vector<ZR::Game::Data::GestureType::eType> asked = duel->GetGestures();
      if (!asked.empty()) ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(asked[0]);
    }
    scene.world->Step(MiniGameBench::kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / MiniGameBench::kBudgetMicroseconds;
  state.counters["hits"] = hits;
  state.counters["lead"] = duel->Lead();
  state.counters["signs"] = static_cast<double>(duel->Signs().size());
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the duel.
BENCHMARK(BM_MagicDuelFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
