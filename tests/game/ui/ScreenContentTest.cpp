// The round's screens as the shipped settings build them: every screen registered, and the
// screens that are open after each event of a round (won rounds, a final, a defeat, a reset),
// with the real countdown, the real roulette and the welcome lobby's start control.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/content/ScreensContent.h"
#include "game/core/GameManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/roulette/MiniGameIcon.h"
#include "game/ui/screens/MenuManager.h"
#include "game/ui/screens/MenuScreensRefs.h"
#include "game/ui/screens/TapToStart.h"
#include "tests/game/support/GameTestFixture.h"
#include "tests/game/support/StandInMiniGame.h"

namespace {

using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::MiniGamesManager;
using ZR::Game::UI::ScreensContent;
using ZR::Game::UI::ScreensHandles;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;
using Open = std::set<std::string>;

// Fixture for the shipped screens. A test builds them once, raises events or presses the pointer,
// lets frames pass with Run, and then compares the names from OpenScreens with the set it expects.
class ScreenContentTest : public GameTests::GameTestFixture {
 protected:
  // Puts the screens under a new canvas of the test's world and builds them from the data in the
  // main asset store, not from data written in the test. Each call would add another canvas and
  // another set of screens.
  ScreensHandles Build() {
    Engine::GameObject& canvas = world().CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<Engine::Canvas>();
    return ScreensContent::Build(canvas.transform(),
                                 ScreensContent::LoadData(Engine::Assets::Main()));
  }

  // A screen counts as open when its Root object's own active flag is set. A screen without a Root
  // is skipped rather than reported. The result is a set, so the order of All() does not affect a
  // comparison.
  static Open OpenScreens(const ScreensHandles& i_Screens) {
    Open open;
    for (const auto& [name, screen] : i_Screens.All()) {
      if (screen->Root && screen->Root->gameObject().activeSelf()) open.insert(name);
    }
    return open;
  }

  // The cast drops a part of a frame: 0.5 s gives 30 frames and 1.5 s gives 90.
  void Run(float i_Seconds) { RunFrames(static_cast<int>(i_Seconds * 60.0f)); }
};

TEST_F(ScreenContentTest, ShippedSettingsLoadCleanlyAndEveryScreenIsRegistered) {
  const ScreensHandles screens = Build();
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  ASSERT_TRUE(screens.Refs);
  for (const auto& [name, screen] : screens.All()) {
    // An ASSERT, because the next two checks go through this reference and must not run when it is
    // null.
    ASSERT_TRUE(screen->Screen) << name;
    EXPECT_EQ(screens.Refs->Find(name), screen->Screen.Get()) << name;
    EXPECT_EQ(screen->Screen->gameObject().name(), name);
  }
  EXPECT_TRUE(screens.StartControl && screens.Roulette && screens.Countdown);
  EXPECT_EQ(ZandrelSDKSlim::MenuManager::Instance().MenuScreensRefs.Get(), screens.Refs.Get());
}

// Parsing needs no world or managers, so this is a plain TEST without the fixture.
TEST(ScreenDataTest, EventsAreReadByNameOrByTheirFixedNumbers) {
  using eTypeEvent = ZR::Game::UI::MenuScreenBaseV2::eTypeEvent;
  // The numbers skip 1 and 5, which the loop below expects to be refused. Each number is paired by
  // position with the name in the list that follows: 0 is Start, 7 is LobbyWelcome, 13 is
  // MiniGameReady.
  const auto data = Engine::ParseAsset<ZR::Game::UI::ScreenData>(
      R"({"ShowEvents": [0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13], "HideEvents": ["MiniGameReady"]})",
      "ui/test.json");
  const std::vector<eTypeEvent> numbered = {
      eTypeEvent::Start,          eTypeEvent::MiniGameWin,    eTypeEvent::MiniGameFail,
      eTypeEvent::Restart,        eTypeEvent::Continue,       eTypeEvent::LobbyWelcome,
      eTypeEvent::LobbySearch,    eTypeEvent::SearchMiniGame, eTypeEvent::MiniGame,
      eTypeEvent::LobbyQualified, eTypeEvent::GameWin,        eTypeEvent::MiniGameReady};
  EXPECT_EQ(data.ShowEvents, numbered);
  EXPECT_EQ(data.HideEvents, std::vector<eTypeEvent>{eTypeEvent::MiniGameReady});
  for (const char* unused : {R"({"ShowEvents": [1]})", R"({"HideEvents": [5]})"}) {
    try {
      (void)Engine::ParseAsset<ZR::Game::UI::ScreenData>(unused, "ui/test.json");
      ADD_FAILURE() << unused << " was accepted";
    } catch (const Engine::AssetError& error) {
      EXPECT_NE(std::string(error.what()).find("ui/test.json:/"), std::string::npos)
          << error.what();
    }
  }
}

// Each step starts from what the steps before it left open, so a row cannot be moved or removed
// without rethinking the rows after it. The phases are raised straight on the listeners, so the
// test decides when each one comes.
TEST_F(ScreenContentTest, ScreensFollowTheEventsOfARound) {
  CreateManagers();
  const ScreensHandles screens = Build();
  int rouletteCompletions = 0;
  auto rouletteDone =
      ZR::Game::UI::MiniGamesSearchController::AnimationCompletedListeners.Subscribe(
          [&] { ++rouletteCompletions; });

  // Returns an action that runs later, in the loop. The phase is captured by value because the
  // parameter is gone by then.
  auto phase = [](eGameCycleType i_Phase) {
    return [i_Phase] { GameCycleManager::UpdateListeners.Raise(i_Phase); };
  };
  // A draw takes two events: the search phase first, then the game that was selected. The steps
  // using it wait 4 s, which has to cover the whole roulette run.
  auto drawn = [] {
    GameCycleManager::UpdateListeners.Raise(eGameCycleType::SearchMiniGame);
    MiniGamesManager::NewMiniGameSelectedListeners.Raise(eMiniGameType::MagicDuel);
  };
  auto ready = [this] { GameTests::StandInMiniGame::AnnounceReady(world()); };
  // The reset comes before the welcome phase, so the screens are first cleared and then shown the
  // lobby again.
  auto reset = [] {
    ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
    GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyWelcome);
  };
  const Open lobbyView = {"ScreenLobbyInfo", "ScreenTop"};
  const Open welcome = {"ScreenWelcomeLobby", "ScreenTop"};
  struct Step {
    const char* what;
    std::function<void()> action;
    float seconds;
    Open open;
  };
  // Steps with an empty action only let time pass. The first countdown is checked twice, 1 s after
  // ready with the timer open and 3 s later with the game open; later rounds wait the same 4 s in
  // one step. An empty set means that even ScreenTop has to be closed.
  const Step steps[] = {
      {"start of the game", [] {}, 0.5f, welcome},
      {"welcome phase", phase(eGameCycleType::LobbyWelcome), 1.0f, welcome},
      {"lobby search", phase(eGameCycleType::LobbySearch), 1.0f, lobbyView},
      {"mini-game drawn", drawn, 4.0f, {"ScreenSearchNewMiniGame", "ScreenTop"}},
      {"into the mini-game", phase(eGameCycleType::MiniGame), 1.0f, {}},
      {"mini-game ready: countdown", ready, 1.0f, {"ScreenTimer"}},
      {"countdown over: level started", [] {}, 3.0f, {"ScreenGame"}},
      {"round won", phase(eGameCycleType::MiniGameWin), 1.5f, {"ScreenLevelWin"}},
      {"qualification", phase(eGameCycleType::LobbyQualified), 1.0f, lobbyView},
      {"next draw", drawn, 4.0f, {"ScreenSearchNewMiniGame", "ScreenTop"}},
      {"into the final", phase(eGameCycleType::MiniGame), 1.0f, {}},
      {"final ready", ready, 4.0f, {"ScreenGame"}},
      {"final won", phase(eGameCycleType::MiniGameWin), 1.5f, {"ScreenLevelWin"}},
      {"last qualification", phase(eGameCycleType::LobbyQualified), 1.0f, lobbyView},
      {"tournament won", phase(eGameCycleType::LobbyWinner), 1.5f, {"ScreenGameWin", "ScreenTop"}},
      {"reset after the win", reset, 1.0f, welcome},
      {"a new tournament", phase(eGameCycleType::LobbySearch), 1.0f, lobbyView},
      {"its draw", drawn, 4.0f, {"ScreenSearchNewMiniGame", "ScreenTop"}},
      {"its mini-game", phase(eGameCycleType::MiniGame), 1.0f, {}},
      {"its countdown", ready, 4.0f, {"ScreenGame"}},
      {"round lost", phase(eGameCycleType::MiniGameDefeat), 1.5f, {"ScreenLevelFail"}},
      {"restart after the defeat", reset, 1.0f, welcome},
  };
  for (const Step& step : steps) {
    step.action();
    Run(step.seconds);
    // EXPECT lets the remaining steps run after a mismatch, and the step's name tells which one
    // failed.
    EXPECT_EQ(OpenScreens(screens), step.open) << "after: " << step.what;
  }
  // The table holds three draws: two in the tournament that is won and one in the tournament after
  // the reset.
  EXPECT_EQ(rouletteCompletions, 3) << "each roulette run announces its end once";
}

TEST_F(ScreenContentTest, APressOnTheWelcomeLobbyStartsTheLobbySearch) {
  // The screen size is global state and the press position below is computed from it, so it is
  // reset first.
  Engine::Screen::ResetForTests();
  CreateManagers();
  world().CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
  const ScreensHandles screens = Build();
  // Here a real cycle manager holds the phase, so the test can see that the press changed it.
  auto& cycle = world().CreateGameObject("GameCycle").AddComponent<GameCycleManager>();
  RunFrames(30);
  ASSERT_EQ(cycle.GameCycleType(), eGameCycleType::LobbyWelcome);
  ASSERT_TRUE(screens.WelcomeLobby.Root->gameObject().activeSelf());

  // On the title: the captions let the press through to the start control beneath.
  Engine::InputDevice& pointer = Engine::Input::Of(world()).device();
  const Engine::Vector2 title{Engine::Screen::width() / 2.0f,
                              Engine::Screen::height() / 2.0f + 520.0f};
  // The pointer is down for exactly one frame. The phase is checked before another frame runs, so
  // the search must start on the press and not wait for the release to be processed.
  pointer.SetPointer(title, true);
  RunFrames(1);
  pointer.SetPointer(title, false);
  EXPECT_EQ(cycle.GameCycleType(), eGameCycleType::LobbySearch);
  RunFrames(60);
  EXPECT_FALSE(screens.WelcomeLobby.Root->gameObject().activeSelf());
  EXPECT_TRUE(screens.LobbyInfo.Root->gameObject().activeSelf());
  // Tap is called directly, without the pointer, so the result does not depend on what lies under
  // the press.
  screens.StartControl->Tap();
  EXPECT_EQ(cycle.GameCycleType(), eGameCycleType::LobbySearch) << "the closed control is inert";
}

}  // namespace
