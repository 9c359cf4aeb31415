// Finishes of a round counted in order, and the closing of a round with random winners.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/tournament/MiniGameCurrentData.h"

namespace {

using ZR::Game::Data::eMiniGameState;
using ZR::Game::Data::LobbyCharacterData;
using ZR::Game::Data::LobbyCharacterPtr;
using ZR::Game::Data::MiniGameCurrentData;

// Every contestant starts as Fail, so a round that left the states alone would show 0 in Game
// where the first test expects 4. Only index 0 gets true as the last constructor argument.
std::vector<LobbyCharacterPtr> Contestants(int i_Count) {
  std::vector<LobbyCharacterPtr> list;
  for (int i = 0; i < i_Count; ++i) {
    list.push_back(std::make_shared<LobbyCharacterData>("skin", "c" + std::to_string(i), i == 0));
    list.back()->MiniGameState = eMiniGameState::Fail;  // left over from an earlier round
  }
  return list;
}

// Reads the states through the round's own list. That list holds the same objects as the vector a
// test passed in, so a result written by the round shows in both.
int CountIn(const MiniGameCurrentData& round, eMiniGameState state) {
  int n = 0;
  for (const auto& c : round.LobbyCharacterDatas) n += c->MiniGameState == state ? 1 : 0;
  return n;
}

TEST(MiniGameCurrentDataTest, CreatingARoundMakesEveryContestantUndecided) {
  MiniGameCurrentData round(Contestants(4), 2);
  EXPECT_EQ(CountIn(round, eMiniGameState::Game), 4);
  EXPECT_EQ(round.PlayerCount(), 4);
}

TEST(MiniGameCurrentDataTest, FirstFinishersWinLaterOnesFail) {
  auto list = Contestants(6);
  MiniGameCurrentData round(list, 3);
  // Finishers 4, 1 and 5 take the three places and 2 comes fourth. AddCharacterFinished still
  // returns true for it: the result says that the finish was counted, not that it won a place.
  for (int i : {4, 1, 5, 2}) EXPECT_TRUE(round.AddCharacterFinished(list[static_cast<size_t>(i)]));
  // The count runs past the number of places, 4 finishers for 3 places. Index 0 never reported and
  // so stays in Game.
  EXPECT_EQ(round.FinishedCountNow, 4);
  EXPECT_EQ(list[4]->MiniGameState, eMiniGameState::Win);
  EXPECT_EQ(list[1]->MiniGameState, eMiniGameState::Win);
  EXPECT_EQ(list[5]->MiniGameState, eMiniGameState::Win);
  EXPECT_EQ(list[2]->MiniGameState, eMiniGameState::Fail);  // the fourth finisher of three places
  EXPECT_EQ(list[0]->MiniGameState, eMiniGameState::Game);
}

TEST(MiniGameCurrentDataTest, RepeatedOrForeignFinishReportsTakeNoPlace) {
  auto list = Contestants(4);
  MiniGameCurrentData round(list, 2);
  ASSERT_TRUE(round.AddCharacterFinished(list[1]));
  EXPECT_FALSE(round.AddCharacterFinished(list[1]));  // reported twice
  // A new object that is not in the round's list, so it is refused like a null pointer. Had any of
  // the three refused reports been counted, list[2] would come third for two places and fail
  // below.
  EXPECT_FALSE(round.AddCharacterFinished(std::make_shared<LobbyCharacterData>("s", "x", false)));
  EXPECT_FALSE(round.AddCharacterFinished(nullptr));
  ASSERT_TRUE(round.AddCharacterFinished(list[2]));
  EXPECT_EQ(round.FinishedCountNow, 2);
  EXPECT_EQ(list[2]->MiniGameState, eMiniGameState::Win);  // the second place was still open

  // After the round is closed, a late finish cannot overturn a result.
  round.FinishRace();
  // list[3] was still undecided when FinishRace ran, which made it Fail because both places were
  // taken.
  EXPECT_FALSE(round.AddCharacterFinished(list[3]));
  EXPECT_EQ(list[3]->MiniGameState, eMiniGameState::Fail);
  EXPECT_EQ(round.FinishedCountNow, 2);
}

TEST(MiniGameCurrentDataTest, ClosingWithNobodyFinishedPicksRandomWinners) {
  std::set<std::set<int>> winnerSets;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // Seeding before each round makes its draw repeatable, so the number of different winner sets
    // is the same on every run.
    Engine::Random::InitState(seed);
    auto list = Contestants(6);
    MiniGameCurrentData round(list, 3);
    round.FinishRace();
    EXPECT_EQ(CountIn(round, eMiniGameState::Win), 3);
    EXPECT_EQ(CountIn(round, eMiniGameState::Fail), 3);
    // Winners drawn at the close count as finishers too: nobody reported, yet the count goes from
    // 0 to 3.
    EXPECT_EQ(round.FinishedCountNow, 3);
    // A set of indexes ignores the order of drawing. Three winners out of six allow 20 different
    // sets, and a pick in list order would give the same one for all 30 seeds.
    std::set<int> winners;
    for (int i = 0; i < 6; ++i) {
      if (list[static_cast<size_t>(i)]->MiniGameState == eMiniGameState::Win) winners.insert(i);
    }
    winnerSets.insert(winners);
  }
  EXPECT_GT(winnerSets.size(), 5u) << "the winners must be drawn, not taken in list order";
}

TEST(MiniGameCurrentDataTest, ClosingKeepsTheFinishersAndFillsOnlyOpenPlaces) {
  auto list = Contestants(6);
  MiniGameCurrentData round(list, 3);
  // The last contestant of the list takes one of the three places, so the close may draw only two
  // more from the other five and must fail the remaining three.
  round.AddCharacterFinished(list[5]);
  round.FinishRace();
  EXPECT_EQ(list[5]->MiniGameState, eMiniGameState::Win);
  EXPECT_EQ(CountIn(round, eMiniGameState::Win), 3);
  EXPECT_EQ(CountIn(round, eMiniGameState::Game), 0);
}

TEST(MiniGameCurrentDataTest, ContestantLookupIsClamped) {
  auto list = Contestants(3);
  MiniGameCurrentData round(list, 1);
  EXPECT_EQ(round.GetCharacter(-4), list[0]);
  EXPECT_EQ(round.GetCharacter(1), list[1]);
  EXPECT_EQ(round.GetCharacter(9), list[2]);
  // An empty round has no index to clamp to, so the lookup gives null.
  EXPECT_EQ(MiniGameCurrentData({}, 1).GetCharacter(0), nullptr);
}

}  // namespace
