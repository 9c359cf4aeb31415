// The opponents' pace beyond the delay table: the constant factor (exactly 1 when unused, drawn
// within its range otherwise), bursts only in the running and climbing mini-games, and the wait
// that multiplies both factors as they are at that moment.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/characters/OpponentPace.h"

namespace {

using ZR::Game::Characters::FastDelayData;
using ZR::Game::Characters::OpponentPace;
using ZR::Game::Characters::StaticKofData;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

FastDelayData Bursts(bool on) {
  FastDelayData data;
  data.IsWork = on;
  data.DelayKof = {0.5f, 0.5f};
  return data;
}

TEST(OpponentPaceTest, BurstsRunOnlyInRacesAndClimbsAndOnlyWhenTheTemplateUsesThem) {
  struct Case {
    eMiniGameType miniGame;
    bool bursts;
  };
  const Case cases[] = {{eMiniGameType::Running, true},
                        {eMiniGameType::PistolDuel, false},
                        {eMiniGameType::MagicDuel, false},
                        {eMiniGameType::Climbing, true},
                        {eMiniGameType::BalloonsWar, false}};
  for (const Case& c : cases) {
    OpponentPace pace;
    EXPECT_EQ(pace.Begin(c.miniGame, Bursts(true), {}), c.bursts) << static_cast<int>(c.miniGame);
    EXPECT_EQ(pace.FastDelayKof(), 1.0f) << "every mini-game starts with a pause";
    EXPECT_FALSE(pace.Begin(c.miniGame, Bursts(false), {}));
  }
}

TEST(OpponentPaceTest, TheConstantFactorIsExactlyOneWhenUnusedAndADrawOtherwise) {
  StaticKofData off;
  off.Kof = {3.0f, 4.0f};  // a range that must not leak into an unused factor
  OpponentPace pace;
  pace.Begin(eMiniGameType::Running, {}, off);
  EXPECT_EQ(pace.StaticKof(), 1.0f);
  EXPECT_EQ(pace.Wait(0.8f), 0.8f);

  StaticKofData on = off;
  on.IsWork = true;
  Engine::Random::InitState(3);
  pace.Begin(eMiniGameType::PistolDuel, {}, on);
  const float first = pace.StaticKof();
  EXPECT_GE(first, 3.0f);
  EXPECT_LE(first, 4.0f);
  // A later mini-game draws afresh; switched off again, it is 1 again.
  pace.Begin(eMiniGameType::PistolDuel, {}, on);
  EXPECT_NE(pace.StaticKof(), first);
  pace.Begin(eMiniGameType::PistolDuel, {}, off);
  EXPECT_EQ(pace.StaticKof(), 1.0f);
}

TEST(OpponentPaceTest, TheWaitMultipliesBothFactorsAsTheyAreNow) {
  StaticKofData fixed;
  fixed.IsWork = true;
  fixed.Kof = {2.0f, 2.0f};
  OpponentPace pace;
  pace.Begin(eMiniGameType::Running, Bursts(true), fixed);
  EXPECT_FLOAT_EQ(pace.Wait(1.0f), 2.0f);
  pace.StartBurst(Bursts(true));
  EXPECT_FLOAT_EQ(pace.Wait(1.0f), 1.0f);
  pace.EndBurst();
  EXPECT_FLOAT_EQ(pace.Wait(1.0f), 2.0f);
}

}  // namespace
