// Computer opponents in the frame loop: they come alive at the countdown's end and ask their
// mini-game for a move at intervals from the delay table (lead over the player, player's level),
// scaled by their constant factor from the first move on, with bursts only in races and climbs;
// their own outcome does not stop them, a mini-game that went away is skipped.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/IMiniGameActions.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"
#include "tests/game/characters/TestSkins.h"

namespace {

using ZR::Game::Characters::CharacterBase;
using ZR::Game::Characters::CharacterEnemy;
using ZR::Game::Characters::CharacterEnemyTemplateData;
using ZR::Game::Characters::CharacterPlayer;
using ZR::Game::Characters::CharacterSignals;
using ZR::Game::Data::GameConfig;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// A mini-game that only counts: every move is one action of the character, stamped in time.
class CountingMiniGame final : public Engine::Component,
                               public ZR::Game::Characters::IMiniGameActions {
 public:
  std::vector<double> moves;
  void CreateAction(CharacterBase& i_Character) override {
    moves.push_back(Engine::Time::timeAsDouble());
    i_Character.AddGestureCount(1);
  }
  std::vector<double> Intervals(double since = 0.0) const {
    std::vector<double> out;
    for (double t : moves) {
      out.push_back(t - since);
      since = t;
    }
    return out;
  }
};

class OpponentTest : public CharacterTests::CharacterWorldTest {
 protected:
  void SetUp() override {
    CharacterWorldTest::SetUp();
    world().SetTargetFrameRate(200);  // 5 ms frames: waits end within 5 ms of their time
    CharacterTests::InstallSkinCatalogue({{"SkinA", {"Hero"}}});
    auto config = std::make_unique<GameConfig>();
    auto& table = config->Characters.CharacterEnemy.DelayToStep;
    table.m_Basic = {0.5f, 0.5f};
    table.m_ExtraDelayKofSteps = {{-2, 0.5f}, {0, 1.0f}, {2, 1.5f}};
    table.m_ExtraDelayKofLevels = {{3, 2.0f}, {3, 4.0f}};
    GameConfig::SetInstance(std::move(config));
    miniGame = &world().CreateGameObject("MiniGame").AddComponent<CountingMiniGame>();
  }

  CharacterEnemy& Opponent(const CharacterEnemyTemplateData& data = {}) {
    Engine::GameObject& go = world().CreateGameObject("Opponent", &miniGame->gameObject());
    auto& enemy = go.AddComponent<CharacterEnemy>();
    enemy.SetTemplateData(data);
    enemy.Init(std::make_shared<ZR::Game::Data::LobbyCharacterData>("Hero", "Bot", false),
               miniGame);
    return enemy;
  }
  // The countdown ends now; returns the time it ended.
  double Go() {
    RunFrames(2);
    CharacterSignals::CountdownFinishedListeners.Raise();
    return Engine::Time::timeAsDouble();
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 200.0f + 0.5f)); }

  CountingMiniGame* miniGame = nullptr;
};

void ExpectIntervals(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_GE(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 0.006) << "move " << i;
  }
}

TEST_F(OpponentTest, TheDelayFollowsTheLeadOverThePlayer) {
  Opponent();
  const double start = Go();
  RunSeconds(2.6f);
  // Leads 0, 1 (a gap: factor 1), 2 and 3 (beyond the table: the last factor).
  ExpectIntervals(miniGame->Intervals(start), {0.5, 0.5, 0.75, 0.75});

  // The player pulls ahead by far: the first factor, half the delay, from the next wait on (the
  // wait under way was fixed when it began).
  CharacterPlayer::s_PlayerGestureCount = 50;
  const size_t before = miniGame->moves.size();
  RunSeconds(1.2f);
  const auto intervals = miniGame->Intervals(start);
  ASSERT_GE(intervals.size(), before + 3);
  EXPECT_NEAR(intervals[before], 0.75, 0.006);
  EXPECT_NEAR(intervals[before + 1], 0.25, 0.006);
  EXPECT_NEAR(intervals[before + 2], 0.25, 0.006);
}

TEST_F(OpponentTest, OnlyTheFirstLevelEntryForThePlayersLevelCounts) {
  ZR::Game::Managers::StorageManager::Instance().SetCurrentLevel(3);
  Opponent();
  const double start = Go();
  RunSeconds(1.1f);
  ExpectIntervals(miniGame->Intervals(start), {1.0});
  EXPECT_EQ(miniGame->moves.size(), 1u);
}

TEST_F(OpponentTest, TheConstantFactorHoldsFromTheFirstMoveAndIsOneWhenUnused) {
  CharacterEnemyTemplateData slow;
  slow.m_StaticKofData.IsWork = true;
  slow.m_StaticKofData.Kof = {2.0f, 2.0f};
  CharacterEnemy& tortoise = Opponent(slow);
  CharacterEnemyTemplateData unused;
  unused.m_StaticKofData.Kof = {3.0f, 3.0f};
  CharacterEnemy& plain = Opponent(unused);
  const double start = Go();
  EXPECT_EQ(tortoise.StaticKof(), 2.0f);
  EXPECT_EQ(plain.StaticKof(), 1.0f);
  RunSeconds(1.05f);
  // The plain one moved at 0.5 and 1.0; the slow one first at 1.0.
  ASSERT_EQ(miniGame->moves.size(), 3u);
  EXPECT_NEAR(miniGame->moves[0] - start, 0.5, 0.006);
  EXPECT_EQ(tortoise.GestureCount(), 1);
  EXPECT_EQ(plain.GestureCount(), 2);
}

TEST_F(OpponentTest, ItsOwnOutcomeDoesNotStopItAndAVanishedMiniGameIsSkipped) {
  CharacterEnemy& opponent = Opponent();
  Go();
  RunSeconds(0.55f);
  opponent.SetState(CharacterBase::eState::Defeat);
  RunSeconds(1.3f);  // moves at 1.0 and 1.75 s
  EXPECT_EQ(opponent.GestureCount(), 3) << "moves go on after the outcome";

  // A mini-game that went away: the timer keeps running, the moves go nowhere.
  Engine::GameObject& loose = world().CreateGameObject("Loose");
  auto& orphan = loose.AddComponent<CharacterEnemy>();
  Engine::GameObject& gone = world().CreateGameObject("Gone");
  orphan.Init(nullptr, &gone.AddComponent<CountingMiniGame>());
  RunFrames(1);
  world().Destroy(&gone);
  CharacterSignals::CountdownFinishedListeners.Raise();
  RunSeconds(1.0f);
  EXPECT_EQ(orphan.GestureCount(), 0);
}

class BurstTest : public OpponentTest, public ::testing::WithParamInterface<eMiniGameType> {};

TEST_P(BurstTest, BurstsComeAfterAPauseInRacesAndClimbsOnly) {
  const eMiniGameType type = GetParam();
  PlayIn(type);
  CharacterEnemyTemplateData bursty;
  bursty.m_FastDelayData.IsWork = true;
  bursty.m_FastDelayData.DelayToWork = {0.2f, 0.2f};
  bursty.m_FastDelayData.TimeWork = {0.3f, 0.3f};
  bursty.m_FastDelayData.DelayKof = {0.5f, 0.5f};
  CharacterEnemy& opponent = Opponent(bursty);
  Go();
  int burstFrames = 0;
  bool burstDuringFirstPause = false;
  for (int frame = 0; frame < 400; ++frame) {  // two seconds
    RunFrames(1);
    const bool burst = opponent.FastDelayKof() != 1.0f;
    burstFrames += burst;
    if (frame < 35 && burst) burstDuringFirstPause = true;
    if (burst) {
      EXPECT_EQ(opponent.FastDelayKof(), 0.5f);
    }
  }
  const bool hasBursts = type == eMiniGameType::Running || type == eMiniGameType::Climbing;
  EXPECT_FALSE(burstDuringFirstPause);
  if (hasBursts) {
    // Pauses of 0.2 s and bursts of 0.3 s: four bursts of 60 frames in two seconds.
    EXPECT_NEAR(burstFrames, 240, 6);
  } else {
    EXPECT_EQ(burstFrames, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(MiniGames, BurstTest,
                         ::testing::Values(eMiniGameType::Running, eMiniGameType::PistolDuel,
                                           eMiniGameType::MagicDuel, eMiniGameType::Climbing,
                                           eMiniGameType::BalloonsWar),
                         [](const auto& i) {
                           return std::string(ZR::Game::Data::GameConstants::Name(i.param));
                         });

}  // namespace
