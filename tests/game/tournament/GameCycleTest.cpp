// The phase machine on its own: every transition, the phase checks of the two guarded triggers,
// the fades that cover the passage into a mini-game and back, and nested phase changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/tournament/GameCycle.h"

namespace {

using ZR::Game::Managers::eCharacterOutcome;
using ZR::Game::Managers::GameCycle;
using P = ZR::Game::Data::GameConstants::eGameCycleType;

// Drives a GameCycle whose hooks record what it does instead of touching a real game. Phase
// changes and the other hook calls go into journal in the order they happen, and the phases alone
// into seen. A fade doesn't finish by itself: its completion waits in pendingFade until a test
// calls CompleteFade, so the state before and after the screen is covered can be checked
// separately. WalkTo brings the cycle to a starting phase through its public triggers, and Clear
// then drops the records of that walk.
class GameCycleTest : public ::testing::Test {
 protected:
  GameCycleTest()
      : cycle(GameCycle::Hooks{[this](P p) {
                                 journal.push_back("phase " + std::to_string(static_cast<int>(p)));
                                 // Recorded before the listeners run, so a change made by a
                                 // listener appears in seen after the change that caused it.
                                 seen.push_back(p);
                                 for (auto& listener : listeners) listener(p);
                               },
                               [this](float v, std::function<void()> done) {
                                 journal.push_back(v > 0.5f ? "fade out" : "fade in");
                                 pendingFade = std::move(done);
                               },
                               [this] { journal.push_back("clear level root"); },
                               [this] { journal.push_back("finish race"); }}) {}

  // Ends the running fade as the fade component would.
  void CompleteFade() {
    // The completion is taken out and the slot emptied before the call, because finishing a fade
    // out starts the fade in, which stores its own completion here. Clearing the slot afterwards
    // would lose it.
    auto done = std::move(pendingFade);
    pendingFade = nullptr;
    if (done) done();
  }
  // Always starts again from the welcome phase, so a test can call it repeatedly on the same
  // cycle. A target that isn't checked for along the way ends in LobbyQualified.
  void WalkTo(P target) {
    cycle.StartLobbyWelcome();
    if (target == P::LobbyWelcome) return;
    cycle.StartLobbySearch();
    if (target == P::LobbySearch) return;
    cycle.OnSearchCompleted();
    if (target == P::SearchMiniGame) return;
    cycle.OnRouletteCompleted();
    // The mini-game phase begins only once the covering fade has ended.
    CompleteFade();
    if (target == P::MiniGame) return;
    cycle.OnCharacterStateUpdated(true, eCharacterOutcome::Victory);
    if (target == P::MiniGameWin) return;
    cycle.StartLobbyQualified();
    CompleteFade();
  }
  void Clear() {
    journal.clear();
    seen.clear();
  }

  std::vector<std::string> journal;
  std::vector<P> seen;
  std::vector<std::function<void(P)>> listeners;
  std::function<void()> pendingFade;
  // Declared last so that the members its hooks write to are constructed before it and destroyed
  // after it.
  GameCycle cycle;
};

TEST_F(GameCycleTest, ATournamentWalksThroughItsPhasesAndCountsRounds) {
  WalkTo(P::LobbyQualified);
  EXPECT_EQ(seen, (std::vector<P>{P::LobbyWelcome, P::LobbySearch, P::SearchMiniGame, P::MiniGame,
                                  P::MiniGameWin, P::LobbyQualified}));
  EXPECT_EQ(cycle.Round(), 1);
  // False means the next round is not the final: the cycle goes back to searching and the round
  // rises from 1 to 2.
  cycle.OnQualifiedCompleted(false);
  EXPECT_EQ(cycle.GameCycleType(), P::SearchMiniGame);
  EXPECT_EQ(cycle.Round(), 2);
  cycle.OnQualifiedCompleted(true);
  EXPECT_EQ(cycle.GameCycleType(), P::LobbyWinner);
  EXPECT_EQ(cycle.Round(), 2);  // the final adds no round
}

TEST_F(GameCycleTest, TheRouletteFadesIntoTheMiniGame) {
  WalkTo(P::SearchMiniGame);
  Clear();
  cycle.OnRouletteCompleted();
  EXPECT_EQ(journal, (std::vector<std::string>{"fade out"}));
  EXPECT_EQ(cycle.GameCycleType(), P::SearchMiniGame);  // nothing changes until covered
  CompleteFade();
  // The journal holds the numeric value of the phase; 2 is MiniGame. The change falls between the
  // two fades, while the screen is covered.
  EXPECT_EQ(journal, (std::vector<std::string>{"fade out", "phase 2", "fade in"}));
}

TEST_F(GameCycleTest, ClaimingFadesBackToTheLobbyAfterClosingTheRound) {
  WalkTo(P::MiniGameWin);
  Clear();
  cycle.StartLobbyQualified();
  EXPECT_EQ(journal, (std::vector<std::string>{"fade out"}));
  CompleteFade();
  // The old level is cleared and the race finished before the lobby phase is announced, so phase
  // listeners run after that cleanup.
  EXPECT_EQ(journal, (std::vector<std::string>{"fade out", "clear level root", "finish race",
                                               "phase 3", "fade in"}));
}

TEST_F(GameCycleTest, WithoutAFadeThePassageHappensAtOnce) {
  // Only the phase hook is set. The passage must then run inside the trigger itself and also cope
  // with the empty clear and finish hooks.
  GameCycle bare(GameCycle::Hooks{[this](P p) { seen.push_back(p); }, nullptr, nullptr, nullptr});
  bare.OnRouletteCompleted();
  bare.StartLobbyQualified();
  EXPECT_EQ(seen, (std::vector<P>{P::MiniGame, P::LobbyQualified}));
}

TEST_F(GameCycleTest, GuardedTriggersActOnlyInTheirPhase) {
  // The start control works from the welcome phase only.
  for (P phase :
       {P::LobbySearch, P::SearchMiniGame, P::MiniGame, P::MiniGameWin, P::LobbyQualified}) {
    // Each pass walks from the welcome again, and clearing afterwards leaves seen to the guarded
    // call alone.
    WalkTo(phase);
    Clear();
    cycle.StartLobbySearch();
    EXPECT_TRUE(seen.empty()) << "StartLobbySearch in phase " << static_cast<int>(phase);
  }
  // A completed search counts only while searching.
  for (P phase : {P::LobbyWelcome, P::SearchMiniGame, P::MiniGame, P::LobbyQualified}) {
    WalkTo(phase);
    Clear();
    cycle.OnSearchCompleted();
    EXPECT_TRUE(seen.empty()) << "search completed in phase " << static_cast<int>(phase);
  }
}

TEST_F(GameCycleTest, OnlyThePlayersOutcomeMovesThePhase) {
  WalkTo(P::MiniGame);
  Clear();
  cycle.OnCharacterStateUpdated(false, eCharacterOutcome::Victory);
  cycle.OnCharacterStateUpdated(false, eCharacterOutcome::Defeat);
  // Even for the player, an outcome of None decides nothing.
  cycle.OnCharacterStateUpdated(true, eCharacterOutcome::None);
  EXPECT_TRUE(seen.empty());
  cycle.OnCharacterStateUpdated(true, eCharacterOutcome::Defeat);
  EXPECT_EQ(cycle.GameCycleType(), P::MiniGameDefeat);
}

TEST_F(GameCycleTest, EveryWriteIsBroadcastEvenWithoutChange) {
  WalkTo(P::MiniGame);
  Clear();
  cycle.OnCharacterStateUpdated(true, eCharacterOutcome::Victory);
  // Repeating the same outcome must reach the listeners again, so the cycle may not skip a write
  // that equals the stored phase.
  cycle.OnCharacterStateUpdated(true, eCharacterOutcome::Victory);
  cycle.StartLobbyWelcome();
  cycle.StartLobbyWelcome();
  EXPECT_EQ(seen,
            (std::vector<P>{P::MiniGameWin, P::MiniGameWin, P::LobbyWelcome, P::LobbyWelcome}));
}

TEST_F(GameCycleTest, AResetReturnsToTheWelcomeAtRoundOne) {
  WalkTo(P::LobbyQualified);
  // Three further rounds on top of the first make 4, so the reset below has a count to bring back
  // to 1.
  for (int i = 0; i < 3; ++i) cycle.OnQualifiedCompleted(false);
  ASSERT_EQ(cycle.Round(), 4);
  cycle.OnCharacterStateUpdated(true, eCharacterOutcome::Defeat);
  cycle.OnGameReset();
  EXPECT_EQ(cycle.Round(), 1);
  EXPECT_EQ(cycle.GameCycleType(), P::LobbyWelcome);
  // And the next tournament starts normally.
  cycle.StartLobbySearch();
  EXPECT_EQ(cycle.GameCycleType(), P::LobbySearch);
}

TEST_F(GameCycleTest, AListenerThatCompletesAtOnceCausesANestedPhaseChange) {
  std::vector<P> later;
  // The first listener finishes the search as soon as it starts; the phase is already stored,
  // so the guarded completion is accepted inside the broadcast.
  listeners.push_back([this](P p) {
    // Reacts to LobbySearch only; the nested SearchMiniGame broadcast passes through here without
    // starting another.
    if (p == P::LobbySearch) cycle.OnSearchCompleted();
  });
  listeners.push_back([&](P p) { later.push_back(p); });
  // The search can start only from the welcome phase. The broadcast this causes is dropped from
  // later so that only the search's changes remain.
  cycle.StartLobbyWelcome();
  later.clear();
  cycle.StartLobbySearch();
  EXPECT_EQ(cycle.GameCycleType(), P::SearchMiniGame);
  // The later listener hears the nested change first, then the outer one it interrupted.
  EXPECT_EQ(later, (std::vector<P>{P::SearchMiniGame, P::LobbySearch}));
}

}  // namespace
