// A whole tournament through the frame loop with the real managers: the welcome, the lobby
// filling up, every draw, mini-game and qualification, to the winner; then the phase checks,
// resets and set-ups that the walk relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/StorageManager.h"
#include "game/tournament/RoundRules.h"
#include "tests/game/tournament/TournamentScene.h"

namespace {

using namespace TournamentTests;
using ZR::Game::Data::eMiniGameState;
using ZR::Game::Managers::eCharacterOutcome;
using ZR::Game::Managers::RoundRules;
using ZR::Game::Managers::StorageManager;
using P = eGameCycleType;

class TournamentFlowTest : public TournamentFixture {};

// What a qualification started with, and what it left.
struct Qualification {
  int inBefore = 0;
  int roundPlayers = 0;
  int roundQualified = 0;
  int inAfter = -1;
};

TEST_F(TournamentFlowTest, ATournamentFromWelcomeToWinner) {
  Configure().Settings.Lobby.CharacterCount = {20, 20};  // four rounds: 20, 10, 5, 2
  BuildScene();
  std::vector<Qualification> qualifications;
  Engine::Subscription watch = GameCycleManager::UpdateListeners.Subscribe([&](P p) {
    if (p == P::LobbyQualified) {
      qualifications.push_back(
          {lobbyManager->CharacterInGameCount(), games->PlayerCount(), games->QualifiedCount()});
    }
    if ((p == P::SearchMiniGame || p == P::LobbyWinner) && !qualifications.empty() &&
        qualifications.back().inAfter < 0) {
      qualifications.back().inAfter = lobbyManager->CharacterInGameCount();
    }
  });

  ASSERT_TRUE(RunUntilPhase(P::LobbyWinner, 60 * 120));
  RunFrames(5);

  // The phases: welcome, search, then rounds of draw, mini-game, win and qualification.
  const std::vector<P>& phases = player->phases;
  ASSERT_GE(phases.size(), 7u);
  EXPECT_EQ(phases[0], P::LobbyWelcome);
  EXPECT_EQ(phases[1], P::LobbySearch);
  const size_t rounds = (phases.size() - 3) / 4;
  ASSERT_EQ(phases.size(), 3 + rounds * 4) << "a stray phase change";
  for (size_t r = 0; r < rounds; ++r) {
    const size_t at = 2 + r * 4;
    EXPECT_EQ(phases[at], P::SearchMiniGame) << "round " << r + 1;
    EXPECT_EQ(phases[at + 1], P::MiniGame) << "round " << r + 1;
    EXPECT_EQ(phases[at + 2], P::MiniGameWin) << "a computer's victory must not count";
    EXPECT_EQ(phases[at + 3], P::LobbyQualified) << "round " << r + 1;
  }
  EXPECT_EQ(phases.back(), P::LobbyWinner);
  EXPECT_EQ(cycle->Round(), static_cast<int>(rounds));
  EXPECT_GE(rounds, 3u);

  // The lobby filled to the drawn size, in several arrivals, in real time.
  EXPECT_EQ(lobbyManager->CharacterCount(), 20);
  EXPECT_EQ(lobby->CountPrefix("dance c"), 19);
  const float searchSeconds =
      static_cast<float>(player->phaseFrames[2] - player->phaseFrames[1]) / 60.0f;
  EXPECT_GE(searchSeconds, 0.2f + 0.1f + 0.05f) << "first wait, one arrival wait, last wait";

  // Every qualification kept exactly its survivor target; the last one was the final.
  ASSERT_EQ(qualifications.size(), rounds);
  for (const Qualification& q : qualifications) {
    EXPECT_EQ(q.inAfter, RoundRules::SurvivorTarget(q.inBefore, q.roundPlayers, q.roundQualified))
        << q.inBefore << " in, " << q.roundPlayers << " played, " << q.roundQualified
        << " qualified";
  }
  EXPECT_EQ(qualifications.back().roundPlayers, qualifications.back().inBefore);
  EXPECT_EQ(qualifications.back().inAfter, 1);

  // The lobby saw every elimination once, a celebration after each non-final round, the winner.
  EXPECT_EQ(lobby->CountPrefix("fall "), 19);
  EXPECT_EQ(lobby->Count("fall player"), 0);
  EXPECT_EQ(lobby->Count("qualified effect"), static_cast<int>(rounds) - 1);
  EXPECT_EQ(lobby->Count("winner"), 1);
  EXPECT_EQ(lobby->lobbiesCreated, 1 + static_cast<int>(rounds)) << "rebuilt after each mini-game";
  const uint64_t winnerFrame = player->phaseFrames.back();
  EXPECT_GE(winnerFrame - lobby->fallFrames.back(), 12u) << "the winner waits DelayToWinner";

  // Each round spawned the drawn mini-game one frame after the phase, alone under the level root.
  ASSERT_EQ(script->spawned, static_cast<int>(rounds));
  EXPECT_EQ(script->types, player->announced);
  for (size_t r = 0; r < rounds; ++r) {
    EXPECT_EQ(script->spawnFrames[r], player->phaseFrames[2 + r * 4 + 1] + 1) << "round " << r + 1;
    EXPECT_EQ(script->rootChildrenAtSpawn[r], 1) << "the lobby is gone when the mini-game comes";
  }
  EXPECT_TRUE(script->playerAlwaysFirst);
  // Each mini-game of the pool at most once, never the same twice in a row.
  EXPECT_EQ(std::set<eMiniGameType>(script->types.begin(), script->types.end()).size(),
            script->types.size());

  // Duels set two against each other; the race-like rounds an even field (or everyone left).
  for (size_t r = 0; r < rounds; ++r) {
    const int p = script->playerCounts[r];
    const int in = qualifications[r].inBefore;
    if (RoundRules::IsDuel(script->types[r])) {
      EXPECT_EQ(p, 2);
    } else if (in <= 4) {
      EXPECT_EQ(p, in);
    } else {
      EXPECT_TRUE(p == 4 || p == 6) << p << " of " << in;
    }
  }

  EXPECT_EQ(StorageManager::Instance().BestRanking(), 1);
  EXPECT_TRUE(lobbyManager->CharacterDatas().front()->IsInGame) << "the player won";
}

}  // namespace
