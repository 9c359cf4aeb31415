// The balloon war's prize rules: the balloon count drawn by the integer weights (5 : 3 : 2 by
// default, with weights that leave nothing to draw from) and the score by balloon count.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "game/minigames/balloonwars/PrizeRules.h"

namespace {

using ZR::Game::Data::PrizeBalloonChanceData;
using ZR::Game::Data::PrizeScoreData;
namespace PrizeRules = ZR::Game::MiniGames::PrizeRules;

// How often each count comes in `draws` draws.
std::array<int, 4> Counts(const PrizeBalloonChanceData& chance, int draws) {
  std::array<int, 4> counts{};
  for (int i = 0; i < draws; ++i) {
    const int count = PrizeRules::GetNewRandomBalloonCount(chance);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 3);
    if (count >= 1 && count <= 3) counts[static_cast<size_t>(count)] += 1;
  }
  return counts;
}

TEST(BalloonPrizeRulesTest, TheDefaultWeightsGiveOneTwoAndThreeBalloonsFiveToThreeToTwo) {
  Engine::Random::InitState(11);
  const int draws = 20000;
  const std::array<int, 4> counts = Counts(PrizeBalloonChanceData{}, draws);
  EXPECT_NEAR(counts[1] / static_cast<double>(draws), 0.5, 0.015);
  EXPECT_NEAR(counts[2] / static_cast<double>(draws), 0.3, 0.015);
  EXPECT_NEAR(counts[3] / static_cast<double>(draws), 0.2, 0.015);
}

TEST(BalloonPrizeRulesTest, OnlyPositiveWeightsCountAndNoneLeavesOneBalloon) {
  Engine::Random::InitState(3);
  struct Case {
    PrizeBalloonChanceData chance;
    std::array<int, 4> expected;  // of 300 draws
  };
  const std::vector<Case> cases = {
      {{0, 1, 0}, {0, 0, 300, 0}},    {{0, 0, 7}, {0, 0, 0, 300}},
      {{-4, 0, 2}, {0, 0, 0, 300}},  // a negative weight never draws
      {{0, 0, 0}, {0, 300, 0, 0}},   // nothing to draw from: one balloon
      {{-1, -1, -1}, {0, 300, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chance.m_Chance1) + " " + std::to_string(c.chance.m_Chance2) +
                 " " + std::to_string(c.chance.m_Chance3));
    EXPECT_EQ(Counts(c.chance, 300), c.expected);
  }
  // Huge weights still draw every count.
  const std::array<int, 4> huge = Counts({2000000000, 2000000000, 2000000000}, 300);
  EXPECT_GT(huge[1], 0);
  EXPECT_GT(huge[2], 0);
  EXPECT_GT(huge[3], 0);
}

TEST(BalloonPrizeRulesTest, APrizeScoresByItsBalloonCount) {
  const PrizeScoreData scores;  // 5, 15, 25
  const std::vector<std::pair<int, int>> cases = {{1, 5}, {2, 15}, {3, 25}, {0, 5}, {4, 5}};
  for (const auto& [count, score] : cases) {
    EXPECT_EQ(PrizeRules::GetScore(scores, count), score) << count << " balloons";
  }
  EXPECT_EQ(PrizeRules::GetScore({1, 2, 3}, 2), 2);
}

}  // namespace
