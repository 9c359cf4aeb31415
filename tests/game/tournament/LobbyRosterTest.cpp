// The roster: the contestants handed to a round and the qualification that decides who falls.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/tournament/LobbyRoster.h"
#include "game/tournament/RoundRules.h"

namespace {

using ZR::Game::Data::eMiniGameState;
using ZR::Game::Data::LobbyCharacterData;
using ZR::Game::Data::LobbyCharacterPtr;
using ZR::Game::Managers::LobbyRoster;
using ZR::Game::Managers::RoundRules;

// Checks who is drawn into a round and who falls after it, on a roster of twenty with the player
// added first. Tests draw contestants, write race results straight into the shared character
// records, and let Qualify settle the rest. Because round lists and roster point to the same
// characters, CountIn sees those results too. The random generator is seeded before every test,
// which makes the draws repeatable.
class LobbyRosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Random::InitState(11);
    Fill(20);
  }
  // Replaces the whole roster; i_Count includes the player, so i_Count - 1 others follow.
  void Fill(int i_Count) {
    roster.Clear();
    roster.Add("player-skin", "Me", true);
    for (int i = 1; i < i_Count; ++i) roster.Add("skin", "c" + std::to_string(i), false);
  }
  int CountIn(eMiniGameState i_State) const {
    int n = 0;
    for (const auto& c : roster.CharacterDatas()) {
      // Characters already out of the game are not counted, whatever state they still carry.
      n += c->IsInGame && c->MiniGameState == i_State ? 1 : 0;
    }
    return n;
  }
  LobbyRoster roster;
};

TEST_F(LobbyRosterTest, ARoundHasThePlayerFirstAndDistinctContestantsStillIn) {
  // Takes seven of the twenty out, leaving the 13 expected below.
  for (int i = 1; i < 8; ++i) roster.CharacterDatas()[static_cast<size_t>(i)]->IsInGame = false;
  // Starting everyone as Fail makes the reset to Game visible.
  for (const auto& c : roster.CharacterDatas()) c->MiniGameState = eMiniGameState::Fail;

  const auto round = roster.InitAndGetMiniGameCharacter(6);
  ASSERT_EQ(round.size(), 6u);
  EXPECT_TRUE(round.front()->IsPlayer);
  std::set<LobbyCharacterData*> distinct;
  for (const auto& c : round) {
    EXPECT_TRUE(c->IsInGame);
    distinct.insert(c.get());
  }
  EXPECT_EQ(distinct.size(), 6u);
  // Everyone still in starts undecided, not only those drawn.
  EXPECT_EQ(CountIn(eMiniGameState::Game), 13);

  // Asking for more than are left gives everyone still in.
  EXPECT_EQ(roster.InitAndGetMiniGameCharacter(30).size(), 13u);
}

TEST_F(LobbyRosterTest, OpponentsOfARoundAreDrawnAtRandom) {
  std::set<std::string> seconds;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Engine::Random::InitState(seed);
    // The player holds place 0, so place 1 is the first drawn opponent.
    seconds.insert(roster.InitAndGetMiniGameCharacter(2)[1]->CharacterName());
  }
  EXPECT_GT(seconds.size(), 5u);
}

TEST_F(LobbyRosterTest, QualificationFillsSurvivorPlacesFromThoseWhoSatOut) {
  // 20 in, a race of 6 with 3 winners: 10 survive, so 7 of the 14 who sat out are added.
  const auto race = roster.InitAndGetMiniGameCharacter(6);
  std::set<LobbyCharacterData*> raced;
  for (size_t i = 0; i < race.size(); ++i) {
    // The first three win, the player among them.
    race[i]->MiniGameState = i < 3 ? eMiniGameState::Win : eMiniGameState::Fail;
    raced.insert(race[i].get());
  }
  const int target = RoundRules::SurvivorTarget(roster.CharacterInGameCount(), 6, 3);
  ASSERT_EQ(target, 10);
  const auto fallers = roster.Qualify(target);

  EXPECT_EQ(CountIn(eMiniGameState::Win), 10);
  EXPECT_EQ(CountIn(eMiniGameState::Game), 0);
  // Ten survivors out of twenty leave ten fallers: three race losers and seven of the fourteen who
  // sat out.
  ASSERT_EQ(fallers.size(), 10u);
  int raceLosers = 0;
  for (const auto& f : fallers) {
    EXPECT_EQ(f->MiniGameState, eMiniGameState::Fail);
    raceLosers += raced.count(f.get()) != 0 ? 1 : 0;
  }
  EXPECT_EQ(raceLosers, 3);  // the race losers plus 7 who sat out
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(race[i]->MiniGameState, eMiniGameState::Win);
}

TEST_F(LobbyRosterTest, WithoutCandidatesFewerSurvive) {
  Fill(4);
  const auto race = roster.InitAndGetMiniGameCharacter(4);
  race[0]->MiniGameState = eMiniGameState::Win;
  for (size_t i = 1; i < race.size(); ++i) race[i]->MiniGameState = eMiniGameState::Fail;
  // All four raced and only one won, so nobody who sat out can fill the second place, and three
  // fall despite a target of 2.
  EXPECT_EQ(roster.Qualify(2).size(), 3u);
  EXPECT_EQ(CountIn(eMiniGameState::Win), 1);
}

TEST_F(LobbyRosterTest, ThePlayerHasNoProtection) {
  Fill(4);
  const auto race = roster.InitAndGetMiniGameCharacter(4);
  for (size_t i = 0; i < race.size(); ++i) {
    race[i]->MiniGameState = i == 0 ? eMiniGameState::Fail : eMiniGameState::Win;
  }
  // Three winners exceed the target of 2, yet none of them is cut: only the player, who failed,
  // falls.
  const auto fallers = roster.Qualify(2);
  ASSERT_EQ(fallers.size(), 1u);
  EXPECT_TRUE(fallers.front()->IsPlayer);
}

}  // namespace
