// The shipped timing tables against players: over seeded races of the configured length and
// field, on the first levels of the level table, a steady player (an accepted gesture every
// 0.9 s) qualifies in the large majority of races and one far slower than a beginner (every 4 s)
// almost never does. (A beginner's pace, about 2 s a move, qualifies about half the time there:
// the early levels are meant to be won; see docs/balance.md.)
// Levels are matched exactly, so the test plays the levels the table names (a level without an
// entry of its own races at factor 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/IMiniGameActions.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace {

using ZR::Game::Characters::CharacterBase;
using ZR::Game::Characters::CharacterEnemy;
using ZR::Game::Characters::CharacterEnemyTemplateData;
using ZR::Game::Characters::CharacterPlayer;
using ZR::Game::Characters::CharacterSignals;

// A race reduced to its counting: every move is one stone; finishers in order.
class CountingRace final : public Engine::Component, public ZR::Game::Characters::IMiniGameActions {
 public:
  int stones = 10;
  std::vector<const CharacterBase*> finishers;
  void CreateAction(CharacterBase& i_Character) override {
    if (i_Character.GestureCount() >= stones) return;
    i_Character.AddGestureCount(1);
    if (i_Character.GestureCount() == stones) finishers.push_back(&i_Character);
  }
};

class RaceBalanceTest : public CharacterTests::CharacterWorldTest {
 protected:
  void SetUp() override {
    CharacterWorldTest::SetUp();
    world().SetTargetFrameRate(30);
    opponentData = Engine::Assets(AssetsDir())
                       .Load<CharacterEnemyTemplateData>(CharacterEnemyTemplateData::kAssetPath);
  }

  // One race at that level with the player moving every `period` seconds; whether the player
  // finished among the first half of the field.
  bool PlayerQualifies(int level, float period) {
    const auto& running = ZR::Game::Data::GameConfig::Instance()->Settings.MiniGames.Running;
    ZR::Game::Managers::StorageManager::Instance().SetCurrentLevel(level);
    Engine::GameObject& root = world().CreateGameObject("Race");
    auto& race = root.AddComponent<CountingRace>();
    race.stones = running.StepCount.Value();
    const int field = running.m_PlayerCount.Value();
    const size_t qualified = static_cast<size_t>(std::max(1, field / 2));
    auto& player = world().CreateGameObject("Player", &root).AddComponent<CharacterPlayer>();
    player.Init(nullptr, &race);
    for (int i = 1; i < field; ++i) {
      auto& enemy = world().CreateGameObject("Opponent", &root).AddComponent<CharacterEnemy>();
      enemy.SetTemplateData(opponentData);
      enemy.Init(nullptr, &race);
    }
    RunFrames(1);
    CharacterSignals::CountdownFinishedListeners.Raise();
    float clock = 0.0f;
    while (race.finishers.size() < qualified && player.GestureCount() < race.stones) {
      RunFrames(1);
      clock += world().HeadlessFrameSeconds();
      if (clock >= period) {
        clock -= period;
        race.CreateAction(player);
      }
    }
    const bool won =
        std::find(race.finishers.begin(), race.finishers.end(), &player) != race.finishers.end();
    world().DestroyImmediate(&root);
    return won;
  }

  // Races alternating between the first two levels of the level table.
  double QualifyingShare(float period, int races) {
    const auto& levels = ZR::Game::Data::GameConfig::Instance()
                             ->Characters.CharacterEnemy.DelayToStep.m_ExtraDelayKofLevels;
    EXPECT_GE(levels.size(), 2u);
    if (levels.size() < 2) return 0.0;
    int wins = 0;
    for (int i = 0; i < races; ++i) wins += PlayerQualifies(levels[i % 2].Level, period);
    return static_cast<double>(wins) / races;
  }

  CharacterEnemyTemplateData opponentData;
};

TEST_F(RaceBalanceTest, ASteadyPlayerQualifiesAndASlowOneDoesNot) {
  Engine::Random::InitState(2024);
  const double steady = QualifyingShare(0.9f, 30);
  const double slow = QualifyingShare(4.0f, 30);
  RecordProperty("steady", std::to_string(steady));
  RecordProperty("slow", std::to_string(slow));
  EXPECT_GE(steady, 0.8) << "steady " << steady << ", slow " << slow;
  EXPECT_LE(slow, 0.1) << "steady " << steady << ", slow " << slow;
}

}  // namespace
