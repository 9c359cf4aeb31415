// The counting rules of a round: contestants per mini-game, qualifiers, survivors of the lobby
// and the final round, as tables of the cases a designer reasons with.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/tournament/RoundRules.h"

namespace {

using ZR::Game::Data::RangeIntValue;
using ZR::Game::Managers::RoundRules;

// Every result GetPlayerCount can give, collected over many seeded draws.
std::set<int> Outcomes(RangeIntValue i_Range, int i_MaxCount) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    Engine::Random::InitState(seed);
    seen.insert(RoundRules::GetPlayerCount(i_Range, i_MaxCount));
  }
  return seen;
}

struct PlayerCountCase {
  RangeIntValue range;
  int inTournament;
  std::set<int> expected;
};

TEST(RoundRulesTest, PlayerCountsOfRaceLikeRounds) {
  const PlayerCountCase cases[] = {
      {{4, 9}, 7, {4, 6}},   // 5 and 7 become 6
      {{4, 6}, 12, {4, 6}},  // 12 in, a running range of 4 to 6
      {{10, 12}, 8, {8}},    // the minimum reaches everyone still in: all 8 play
      {{2, 10}, 5, {2, 4}},  // 3 becomes 4; 5 becomes 4 because 6 exceeds 5
      {{3, 5}, 3, {3}},      // the only odd result: everyone, when Min reaches them
      {{3, 3}, 8, {4}},      // 3 is odd and 4 fits
      {{4, 9}, 3, {3}},      // Min 4 with 3 contestants
      {{2, 10}, 10, {2, 4, 6, 8, 10}},
      {{3, 9}, 7, {4, 6}},
      {{0, 1}, 6, {2}},  // never fewer than 2
  };
  for (const PlayerCountCase& c : cases) {
    EXPECT_EQ(Outcomes(c.range, c.inTournament), c.expected)
        << "range " << c.range.Min << ".." << c.range.Max << " with " << c.inTournament << " in";
  }
}

TEST(RoundRulesTest, OddDrawsBecomeEvenWithinTheContestantsLeft) {
  struct Case {
    int draw, inTournament, expected;
  };
  const Case cases[] = {{9, 9, 8}, {7, 7, 6}, {3, 7, 4}, {6, 7, 6},
                        {5, 5, 4}, {1, 8, 2}, {2, 2, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundRules::PlayerCountFromDraw(c.draw, c.inTournament), c.expected)
        << "draw " << c.draw << " with " << c.inTournament << " in";
  }
}

TEST(RoundRulesTest, QualifiedCountOfARound) {
  struct Case {
    int players, requested, inTournament, expected;
  };
  const Case cases[] = {
      {6, 3, 12, 3},  // a race of 6 from 12: half qualify
      {2, 1, 2, 1},   // both remaining contestants race: the final
      {2, 1, 9, 1},   // a duel
      {8, 4, 8, 1},   // everyone plays: only the winner goes through
      {3, 5, 10, 2},  // never everyone: at most one fewer than the players
      {2, 0, 10, 1},  // never nobody
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundRules::QualifiedCount(c.players, c.requested, c.inTournament), c.expected)
        << c.players << " players, " << c.requested << " asked, " << c.inTournament << " in";
  }
}

TEST(RoundRulesTest, SurvivorTargetsKeepLaterRoundsHalvingEvenly) {
  struct Case {
    int inTournament, roundPlayers, roundQualified, expected;
  };
  const Case cases[] = {
      {20, 6, 3, 10},
      {14, 6, 3, 8},
      {26, 6, 3, 14},
      {30, 8, 4, 16},
      {3, 2, 1, 2},
      {16, 2, 1, 8},
      {27, 6, 3, 14},
      {31, 6, 3, 16},
      {9, 4, 2, 4},
      {2, 1, 1, 2},
      {22, 6, 3, 11},  // an odd half other than 7, 13 and 15
                       // stays as it is
      {8, 8, 1, 1},    // everyone played: the round's qualifiers survive
      {5, 5, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundRules::SurvivorTarget(c.inTournament, c.roundPlayers, c.roundQualified),
              c.expected)
        << c.inTournament << " in";
  }
}

TEST(RoundRulesTest, FinalRound) {
  EXPECT_TRUE(RoundRules::IsFinalRound(true, 1, 2, 2));
  EXPECT_TRUE(RoundRules::IsFinalRound(true, 1, 8, 8));
  EXPECT_FALSE(RoundRules::IsFinalRound(true, 1, 2, 9));  // a duel among many
  EXPECT_FALSE(RoundRules::IsFinalRound(true, 3, 6, 6));  // not a final with several qualifiers
  // With no round, the counters read 1: only the last contestant standing is "in the final".
  EXPECT_TRUE(RoundRules::IsFinalRound(false, 1, 1, 1));
  EXPECT_FALSE(RoundRules::IsFinalRound(false, 1, 1, 20));
}

}  // namespace
