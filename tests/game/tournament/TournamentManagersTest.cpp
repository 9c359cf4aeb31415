// The tournament managers in the scene, case by case: the phase checks of the two guarded
// triggers, outcomes of other characters, resets in the middle of a round, the set-up of every
// kind of round, the survivor targets of the qualification, a round closed with nobody finished,
// simultaneous eliminations, and when the mini-game template is created.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/MiniGamesData.h"
#include "game/core/StorageManager.h"
#include "game/tournament/RoundRules.h"
#include "tests/game/tournament/TournamentScene.h"

namespace {

using namespace TournamentTests;
using ZR::Game::Data::eMiniGameState;
using ZR::Game::Data::RangeIntValue;
using ZR::Game::Managers::eCharacterOutcome;
using ZR::Game::Managers::GameManager;
using ZR::Game::Managers::StorageManager;
using P = eGameCycleType;

// Shared set-up for the tests below, the two parameterised suites included. SetRoster and SetPool
// change the configuration and are called before BuildScene, so that the scene starts from the
// changed values.
class TournamentManagersTest : public TournamentFixture {
 protected:
  // Both ends of the range are equal, which makes the drawn lobby size certain. The count includes
  // the player: 12 means 11 opponents.
  void SetRoster(int i_Count) { Configure().Settings.Lobby.CharacterCount = {i_Count, i_Count}; }
  // A pool of one type makes the draw certain, so a test can rely on which kind of round comes.
  void SetPool(std::vector<eMiniGameType> i_Pool) {
    Configure().Settings.MiniGames.MiniGames = std::move(i_Pool);
  }
  // Looks at the contestants of the current round, not at the whole lobby, so it needs a round
  // that has already been drawn.
  int Count(eMiniGameState i_State) const {
    int n = 0;
    for (const auto& c : games->MiniGameCurrentData()->LobbyCharacterDatas) {
      n += c->MiniGameState == i_State ? 1 : 0;
    }
    return n;
  }
};

TEST_F(TournamentManagersTest, SearchCompletionAndTheStartControlCountOnlyInTheirPhase) {
  // With no automatic tap and a roulette of 1000 seconds (60,000 frames at 60 a second), neither
  // the welcome nor the draw ends by itself while the stray calls are tried.
  tapToStart = false;
  rouletteSeconds = 1000.0f;
  BuildScene();
  ASSERT_TRUE(world().RunUntil([&] { return !player->phases.empty(); }, 10))
      << "the start-up welcome";
  // The baseline for the counts below: one more broadcast for the search, a second for the draw,
  // and none for a call made in the wrong phase.
  const size_t broadcasts = player->phases.size();

  LobbyManager::SearchCompletedListeners.Raise();  // a stray completion in the welcome phase
  EXPECT_EQ(cycle->GameCycleType(), P::LobbyWelcome);
  EXPECT_EQ(player->phases.size(), broadcasts);

  cycle->StartLobbySearch();
  cycle->StartLobbySearch();  // a second tap while searching
  EXPECT_EQ(player->phases.size(), broadcasts + 1);
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  LobbyManager::SearchCompletedListeners.Raise();
  cycle->StartLobbySearch();
  EXPECT_EQ(player->phases.size(), broadcasts + 2);
  EXPECT_EQ(cycle->GameCycleType(), P::SearchMiniGame);
}

TEST_F(TournamentManagersTest, BestRankingIsOnlyEverLowered) {
  // Fixing the race at 6 of the default 12 fixes the survivors too: 3 qualify and 3 of the 6
  // sit-outs stay, so the second draw has 6 in and beats the stored 7.
  SetPool({eMiniGameType::Running});
  Configure().Settings.MiniGames.Running.m_PlayerCount = {6, 6};
  StorageManager::Instance().SetBestRanking(7);
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  EXPECT_EQ(StorageManager::Instance().BestRanking(), 7) << "a lobby of 12 is no better place";
  // The wait for the qualification in between is needed: a second wait for SearchMiniGame straight
  // away would be met by the first draw, which is still the current phase.
  ASSERT_TRUE(RunUntilPhase(P::LobbyQualified, 600));
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  EXPECT_EQ(StorageManager::Instance().BestRanking(), 6) << "12 in, 6 survive";
}

TEST_F(TournamentManagersTest, OnlyThePlayersOutcomeEndsTheMiniGame) {
  // The scripted mini-game now starts no routine and reports nothing, so the outcomes passed in by
  // hand below are the only ones the cycle gets.
  script->finishAtAll = false;
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::MiniGame, 1200));
  // The mini-game is spawned one frame after its phase begins; two frames make sure that it is
  // there before outcomes arrive.
  RunFrames(2);
  ASSERT_EQ(script->spawned, 1);
  cycle->characterStateUpdatedCallback(false, eCharacterOutcome::Victory);
  cycle->characterStateUpdatedCallback(false, eCharacterOutcome::Defeat);
  cycle->characterStateUpdatedCallback(true, eCharacterOutcome::None);
  RunFrames(2);
  EXPECT_EQ(cycle->GameCycleType(), P::MiniGame);
  // The same Defeat that was ignored for another character now counts, and the phase changes
  // within the call, without a frame in between.
  cycle->characterStateUpdatedCallback(true, eCharacterOutcome::Defeat);
  EXPECT_EQ(cycle->GameCycleType(), P::MiniGameDefeat);
}

// A restart in the middle of the eliminations: the qualification routine must not go on and
// announce a next round into the new tournament.
TEST_F(TournamentManagersTest, AResetMidTournamentStartsOverAtRoundOne) {
  // Twenty in the lobby and 0.2 seconds per fall (12 frames) stretch the eliminations, so that the
  // reset lands between two falls. If ten fall in round one, the 13th fall is the third of round
  // two, with more to come.
  SetRoster(20);
  Configure().Settings.Lobby.Qualified.DelayPerFall = 0.2f;
  BuildScene();
  ASSERT_TRUE(world().RunUntil(
      [&] { return cycle->Round() == 2 && lobby->CountPrefix("fall ") > 12; }, 60 * 60));
  ASSERT_EQ(cycle->GameCycleType(), P::LobbyQualified);
  // Set on the player component, because BuildScene has already copied the fixture's flag. With
  // the tap left on, the new welcome would turn into a search after 0.1 seconds and the phase
  // check below would fail.
  player->tapToStart = false;
  GameManager::Instance().ResetGame();
  ASSERT_TRUE(RunUntilPhase(P::LobbyWelcome, 120));
  // The journal outlives the lobby and keeps the falls from before the reset, so the check
  // compares with this count and not with zero.
  const int fallsAtReset = lobby->CountPrefix("fall ");
  // Five seconds, or 25 times the delay per fall: long enough for a routine that survived the
  // reset to make another fall or change the phase.
  RunFrames(300);

  EXPECT_EQ(cycle->GameCycleType(), P::LobbyWelcome) << "a leftover routine moved the phase";
  EXPECT_EQ(cycle->Round(), 1);
  EXPECT_EQ(lobby->CountPrefix("fall "), fallsAtReset);
  EXPECT_EQ(lobbyManager->CharacterCount(), 1);
  EXPECT_TRUE(lobbyManager->CharacterDatas().front()->IsPlayer);
  EXPECT_EQ(lobby->calls.back(), "idle player");
  EXPECT_EQ(LevelSpawner::Root()->childCount(), 1u) << "only the new lobby";

  // The next tournament starts normally and fills a fresh lobby.
  cycle->StartLobbySearch();
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  EXPECT_EQ(lobbyManager->CharacterInGameCount(), 20);
}

// One row of the set-up table. The range goes into the configuration, while players holds the
// exact set of round sizes that repeated draws must give.
struct RoundCase {
  int inTournament;
  eMiniGameType type;
  RangeIntValue range;
  std::set<int> players;
  bool isFinal;
};

class RoundSetUpTest : public TournamentManagersTest,
                       public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundSetUpTest, PlayersQualifiersAndFinal) {
  const RoundCase& c = GetParam();
  SetRoster(c.inTournament);
  auto& settings = Configure().Settings.MiniGames;
  // The three race-like kinds share the row's range. A duel takes two players whatever the range
  // says, which the duel rows check.
  settings.Running.m_PlayerCount = settings.Climbing.m_PlayerCount =
      settings.BalloonWar.m_PlayerCount = c.range;
  rouletteSeconds = 1000.0f;
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  std::set<int> seen;
  // The round size is random, so the set-up is repeated 60 times in the same phase to meet each
  // allowed size. The zero finish count and the player at index 0 must hold after each repeat.
  for (int i = 0; i < 60; ++i) {
    switch (c.type) {
      case eMiniGameType::Running:
        games->SetRunning();
        break;
      case eMiniGameType::PistolDuel:
        games->SetPistolDuel();
        break;
      case eMiniGameType::MagicDuel:
        games->SetMagicDuel();
        break;
      case eMiniGameType::Climbing:
        games->SetClimbing();
        break;
      case eMiniGameType::BalloonsWar:
        games->SetBalloonWar();
        break;
    }
    const int p = games->PlayerCount();
    seen.insert(p);
    EXPECT_EQ(games->CurrentMiniGame(), c.type);
    // When everyone left plays, it is the final and one qualifies. Otherwise half do, at least
    // one: 6 of 12 gives min(5, 3) = 3, and a duel among 9 gives min(1, 1) = 1.
    const int expectedQualified = p == c.inTournament ? 1 : std::max(std::min(p - 1, p / 2), 1);
    EXPECT_EQ(games->QualifiedCount(), expectedQualified) << p << " players";
    EXPECT_EQ(games->FinishedCount(), 0);
    EXPECT_EQ(games->IsFinalRound(), c.isFinal);
    EXPECT_TRUE(games->GetMiniGameCharacter(0)->IsPlayer);
  }
  // Comparing whole sets catches a forbidden size as well as an allowed size that was never drawn.
  EXPECT_EQ(seen, c.players);
}

// The rows cover the limits of the range. Sizes stay even, so {4, 6} never gives 5, {4, 9} with 7
// left gives 4 or 6, and {2, 10} with 5 left gives 2 or 4. A minimum above the number left takes
// everyone, which makes it the final.
INSTANTIATE_TEST_SUITE_P(
    Tables, RoundSetUpTest,
    ::testing::Values(
        RoundCase{12, eMiniGameType::Running, {4, 6}, {4, 6}, false},
        RoundCase{2, eMiniGameType::Running, {4, 6}, {2}, true},     // both race: the final
        RoundCase{2, eMiniGameType::PistolDuel, {4, 6}, {2}, true},  // both duel: the final
        RoundCase{9, eMiniGameType::MagicDuel, {4, 6}, {2}, false},
        RoundCase{8, eMiniGameType::Climbing, {10, 12}, {8}, true},  // Min 10 with 8 left
        RoundCase{7, eMiniGameType::BalloonsWar, {4, 9}, {4, 6}, false},
        RoundCase{5, eMiniGameType::Running, {2, 10}, {2, 4}, false}));

// One row of the qualification table: survivors counts the whole lobby after the eliminations,
// both the round's qualifiers and the sit-outs who stay.
struct QualificationCase {
  int inTournament;
  eMiniGameType type;
  int roundPlayers;
  int survivors;
};

class QualificationTest : public TournamentManagersTest,
                          public ::testing::WithParamInterface<QualificationCase> {};

TEST_P(QualificationTest, SurvivorsAreTheRoundsWinnersPlusRandomFillIns) {
  const QualificationCase& c = GetParam();
  SetRoster(c.inTournament);
  SetPool({c.type});
  // This applies to the race alone; the duel row has 2 as its round size because a duel is always
  // two.
  Configure().Settings.MiniGames.Running.m_PlayerCount = {c.roundPlayers, c.roundPlayers};
  std::vector<std::pair<int, int>> finishEvents;
  Engine::Subscription finishes = MiniGamesManager::FinishedCountUpdatedListeners.Subscribe(
      [&](int f, int q) { finishEvents.emplace_back(f, q); });
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::LobbyQualified, 1200));
  // The list is copied because the next draw sets up another round. Its pointers still lead to the
  // same characters, so IsInGame read later shows who fell.
  const auto round = games->MiniGameCurrentData()->LobbyCharacterDatas;
  ASSERT_EQ(static_cast<int>(round.size()), c.roundPlayers);
  const int qualified = games->QualifiedCount();
  // Finishers beyond the qualifying places are reported too: a race of 6 raises six events, the
  // last with 6 finished and 3 qualifying.
  ASSERT_EQ(static_cast<int>(finishEvents.size()), c.roundPlayers);
  EXPECT_EQ(finishEvents.back(), std::make_pair(c.roundPlayers, qualified));
  ASSERT_TRUE(world().RunUntil([&] { return cycle->GameCycleType() != P::LobbyQualified; }, 1200));

  EXPECT_EQ(lobbyManager->CharacterInGameCount(), c.survivors);
  EXPECT_EQ(lobby->CountPrefix("fall "), c.inTournament - c.survivors);
  int raced = 0;
  for (const auto& contestant : round) raced += contestant->IsInGame ? 1 : 0;
  // For 20 in and 6 racing, 3 racers stay and the other 7 of the 10 survivors come from the 14 who
  // sat out.
  EXPECT_EQ(raced, qualified) << "the round's losers all fell; the rest came from the sit-outs";
  EXPECT_TRUE(round.front()->IsInGame) << "the player finished first";
}

// In these rows the target is half the lobby, raised to an even number: 20 gives 10, 14 gives 8
// instead of 7, and 3 gives 2.
INSTANTIATE_TEST_SUITE_P(Targets, QualificationTest,
                         ::testing::Values(QualificationCase{20, eMiniGameType::Running, 6, 10},
                                           QualificationCase{14, eMiniGameType::Running, 6, 8},
                                           QualificationCase{26, eMiniGameType::Running, 6, 14},
                                           QualificationCase{30, eMiniGameType::Running, 6, 16},
                                           QualificationCase{3, eMiniGameType::PistolDuel, 2, 2}));

TEST_F(TournamentManagersTest, ARoundClosedWithNobodyFinishedGetsRandomWinners) {
  SetPool({eMiniGameType::Running});
  Configure().Settings.MiniGames.Running.m_PlayerCount = {6, 6};
  script->finishAtAll = false;
  int finishEvents = 0;
  Engine::Subscription finishes =
      MiniGamesManager::FinishedCountUpdatedListeners.Subscribe([&](int, int) { ++finishEvents; });
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::MiniGame, 1200));
  RunFrames(3);
  EXPECT_EQ(Count(eMiniGameState::Game), 6);
  // The player wins although no finisher was reported. The test player claims the result after 0.2
  // seconds, and that claim closes the round with six contestants still in the Game state.
  cycle->characterStateUpdatedCallback(true, eCharacterOutcome::Victory);  // claimed by the player
  ASSERT_TRUE(RunUntilPhase(P::LobbyQualified, 120));

  EXPECT_EQ(Count(eMiniGameState::Win), 3);
  EXPECT_EQ(Count(eMiniGameState::Fail), 3);
  EXPECT_EQ(games->FinishedCount(), 3);
  EXPECT_EQ(finishEvents, 0) << "closing the round raises no finish count";
  ASSERT_TRUE(world().RunUntil([&] { return cycle->GameCycleType() != P::LobbyQualified; }, 1200));
  EXPECT_EQ(lobbyManager->CharacterInGameCount(), 6);
}

TEST_F(TournamentManagersTest, WithoutADelayPerFallEveryoneFallsInOneFrame) {
  SetPool({eMiniGameType::Running});
  Configure().Settings.MiniGames.Running.m_PlayerCount = {6, 6};
  Configure().Settings.Lobby.Qualified.DelayPerFall = 0.0f;
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::LobbyQualified, 1200));
  ASSERT_TRUE(world().RunUntil([&] { return cycle->GameCycleType() != P::LobbyQualified; }, 1200));
  // Six of the 12 fall; a set of their frame numbers with a single entry proves that they fell
  // together.
  ASSERT_EQ(lobby->fallFrames.size(), 6u);
  EXPECT_EQ(std::set<uint64_t>(lobby->fallFrames.begin(), lobby->fallFrames.end()).size(), 1u);
}

TEST_F(TournamentManagersTest, NoMiniGameLandsAfterItsPhaseWasLeft) {
  // Without this, the welcome that the listener returns to would be tapped again and a second
  // tournament would start during the checks.
  tapToStart = false;
  BuildScene();
  ASSERT_TRUE(world().RunUntil([&] { return !player->phases.empty(); }, 10))
      << "the start-up welcome";
  // Whoever leaves the mini-game phase within its first frame (here: straight back to the
  // welcome) must not get the mini-game spawned into the new lobby.
  Engine::Subscription leave = GameCycleManager::UpdateListeners.Subscribe([&](P p) {
    // The phase is changed from inside its own broadcast, before the frame in which the mini-game
    // would be spawned.
    if (p == P::MiniGame) cycle->StartLobbyWelcome();
  });
  cycle->StartLobbySearch();
  ASSERT_TRUE(RunUntilPhase(P::LobbyWelcome, 1200));
  // One announced draw proves that the walk got past the search, so the welcome just reached is
  // the second and not the one at start-up.
  ASSERT_EQ(player->announced.size(), 1u);
  RunFrames(10);
  EXPECT_EQ(script->spawned, 0);
  ASSERT_NE(LevelSpawner::Root(), nullptr);
  EXPECT_EQ(LevelSpawner::Root()->childCount(), 1u);
}

TEST_F(TournamentManagersTest, ADrawnMiniGameWithoutATemplateSpawnsNothingInItsPlace) {
  Configure().Settings.MiniGames.MiniGames = {eMiniGameType::PistolDuel};
  BuildScene();
  // Only the race is built: the duel's slot stays empty.
  games->SetPrefabs(ZR::Game::Content::MiniGameContents(
                        {{eMiniGameType::Running,
                          std::make_shared<ScriptedContent>(script, eMiniGameType::Running)}})
                        .Prefabs({}));
  ASSERT_TRUE(RunUntilPhase(P::MiniGame, 1200));
  EXPECT_EQ(games->CurrentMiniGame(), eMiniGameType::PistolDuel);
  RunFrames(10);
  EXPECT_EQ(script->spawned, 0) << "no race in the duel's place";
  ASSERT_NE(LevelSpawner::Root(), nullptr);
  // Zero children means that the lobby was still removed for the mini-game phase, even though
  // nothing took its place.
  EXPECT_EQ(LevelSpawner::Root()->childCount(), 0u);
}

TEST_F(TournamentManagersTest, TheOpeningOrderContinuesFromTheStoredPosition) {
  Configure().Settings.MiniGames.MiniGameSort.m_MiniGames = {eMiniGameType::MagicDuel,
                                                             eMiniGameType::Climbing};
  // Position 1 is the second entry of the opening order, so Climbing must come first although the
  // pool offers five kinds. The draw then stores position 2, just past the last entry.
  Engine::PlayerPrefs::SetInt(ZR::Game::Data::MiniGameSortData::k_MiniGameSortIndex, 1);
  rouletteSeconds = 1000.0f;
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  EXPECT_EQ(games->CurrentMiniGame(), eMiniGameType::Climbing);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(ZR::Game::Data::MiniGameSortData::k_MiniGameSortIndex), 2);
}

TEST_F(TournamentManagersTest, ThePlayersNameAndSkinAreReadLive) {
  // Enough skins for every opponent: refilling the skins would free the names again.
  Configure().Characters.CharacterEnemy.m_Skins = {"Hero", "s1", "s2", "s3",  "s4",  "s5", "s6",
                                                   "s7",   "s8", "s9", "s10", "s11", "s12"};
  rouletteSeconds = 1000.0f;
  BuildScene();
  ASSERT_TRUE(RunUntilPhase(P::SearchMiniGame, 600));
  // A reference to the lobby's own entry, kept across the rename, so the new name must show
  // through the same character without a new lobby.
  const auto& player0 = lobbyManager->CharacterDatas().front();
  EXPECT_EQ(player0->CharacterName(), "Player");  // the configured default
  StorageManager::Instance().SetPlayerName("Ada");
  EXPECT_EQ(player0->CharacterName(), "Ada");
  EXPECT_EQ(player0->SkinName(), "Hero");
  std::set<std::string> names, skins;
  // Starts at 1 because the player is at index 0; the default lobby of 12 leaves 11 opponents.
  for (size_t i = 1; i < lobbyManager->CharacterDatas().size(); ++i) {
    names.insert(lobbyManager->CharacterDatas()[i]->CharacterName());
    skins.insert(lobbyManager->CharacterDatas()[i]->SkinName());
  }
  EXPECT_EQ(names.size(), 11u) << "no name twice in one lobby";
  EXPECT_EQ(skins.count("Hero"), 0u) << "no opponent in the player's skin";
}

}  // namespace
