// The start countdown: its events in order with the level started between the screen's close
// and the finish, the final-round banner first, an empty step list, and a countdown cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/screens/ScreenTimer.h"
#include "tests/game/support/GameTestFixture.h"
#include "tests/game/support/StandInMiniGame.h"

namespace {

using ZandrelSDKSlim::GameManagerBase;
using ZR::Game::UI::ScreenTimer;
using ZR::Game::UI::TimerGo;

// Plays a countdown frame by frame and compares everything it announces with an exact list. Each
// test calls Configure(), Build() and OpenTimerScreen() in that order: the settings are in place
// before the screen exists, and the listeners are subscribed before the countdown can start. The
// listeners all append to one log, so the order between different sources can be checked as well
// as the order within one.
class CountdownTest : public GameTests::GameTestFixture {
 protected:
  // Steps of 0.1 s pop and 0.1 s pause each; a banner of 0.2 s and 0.3 s pause.
  void Configure(std::vector<std::string> i_Steps) {
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Settings.ColorSchemesData.m_ColorSchemeDatas.resize(1);
    auto& timer = config->Settings.TimerGo;
    timer.animationData = {2.0f, 0.1f, Engine::Tweening::Ease::Linear, 0.1f};
    for (std::string& text : i_Steps) timer.stepDatas.push_back({text, Engine::Color::red()});
    timer.FinalRound = {0.5f, 1.5f, Engine::Tweening::Ease::OutQuad, 0.2f, 0.3f};
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
  }

  // The timer screen, open, with the countdown on its content; every event lands in `log`.
  void Build() {
    CreateManagers();
    Engine::GameObject& screenObject = world().CreateGameObject("ScreenTimer");
    screen = &screenObject.AddComponent<ScreenTimer>();
    root = &world().CreateGameObject("Root", &screenObject);
    // Closed before the countdown is added, so it cannot run until the screen opens, by which time
    // its caption and screen are wired.
    root->SetActive(false);
    caption = &world().CreateGameObject("Caption", root).AddComponent<Engine::Text>();
    countdown = &root->AddComponent<TimerGo>();
    countdown->m_Text = caption;
    countdown->m_ScreenTimer = screen;
    screen->m_Root = root;
    screen->m_ShowEvents = {ZR::Game::UI::MenuScreenBaseV2::eTypeEvent::MiniGameReady};
    screen->m_HideEvents = {ZR::Game::UI::MenuScreenBaseV2::eTypeEvent::Restart};

    subscriptions.push_back(
        TimerGo::StartedListeners.Subscribe([this] { log.push_back("started"); }));
    subscriptions.push_back(TimerGo::StepListeners.Subscribe(
        [this](int i_Index, int i_Count, const TimerGo::StepData& i_Step) {
          // The caption must already show the step's text when the step is announced. If it does
          // not, the suffix makes the entry differ from the expected list and the test fails.
          log.push_back("step " + std::to_string(i_Index) + "/" + std::to_string(i_Count) + " " +
                        i_Step.text + (caption->text() == i_Step.text ? "" : " (caption differs)"));
        }));
    subscriptions.push_back(GameManagerBase::OnLevelStarted.Subscribe([this] {
      // The suffix records a root still active at level start, which turns a wrong closing order
      // into a log mismatch.
      log.push_back(std::string("level started") + (root->activeSelf() ? " (screen open)" : ""));
    }));
    subscriptions.push_back(
        TimerGo::FinishedListeners.Subscribe([this] { log.push_back("finished"); }));
    subscriptions.push_back(
        ZR::Game::Characters::CharacterSignals::CountdownFinishedListeners.Subscribe(
            [this] { log.push_back("characters"); }));
    RunFrames(1);
  }

  // The root is active as soon as this returns; the first test asserts so before it runs a frame.
  void OpenTimerScreen() { GameTests::StandInMiniGame::AnnounceReady(world()); }

  ScreenTimer* screen = nullptr;
  Engine::GameObject* root = nullptr;
  Engine::Text* caption = nullptr;
  TimerGo* countdown = nullptr;
  std::vector<std::string> log;
  // Holds the subscriptions for the whole test. Declared after the log, they are destroyed before
  // it, so no listener outlives the list it writes to.
  std::vector<Engine::Subscription> subscriptions;
};

TEST_F(CountdownTest, StepsInOrderThenCloseLevelStartAndFinish) {
  Configure({"3", "2", "1"});
  Build();
  OpenTimerScreen();
  ASSERT_TRUE(root->activeSelf());
  RunFrames(3);
  EXPECT_EQ(caption->text(), "3");
  EXPECT_EQ(caption->color(), Engine::Color::red());
  // Three frames are about 0.05 s, halfway through the 0.1 s pop from scale 2 to 1, so the value
  // has to lie strictly between the two.
  const float scale = caption->transform().localScale().x;
  EXPECT_GT(scale, 1.0f) << "the step pops in from its start scale";
  EXPECT_LT(scale, 2.0f);
  // Three steps of 0.2 s take 0.6 s, about 36 frames; the 64 run in all leave room for the close
  // and the events after it.
  RunFrames(61);
  const std::vector<std::string> expected = {"started",    "step 0/3 3",    "step 1/3 2",
                                             "step 2/3 1", "level started", "finished",
                                             "characters"};
  EXPECT_EQ(log, expected) << "the screen closes before the level starts";
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(ZR::Game::Managers::GameManager::Instance().GameState,
            ZandrelSDKSlim::eGameState::Playing);
}

TEST_F(CountdownTest, FinalRoundBannerComesFirst) {
  Configure({"GO!"});
  Build();
  auto& games =
      world().CreateGameObject("MiniGames").AddComponent<ZR::Game::Managers::MiniGamesManager>();
  // A duel with nobody else left in the tournament decides it.
  games.SetPistolDuel();
  // Checked before the screen opens, since without a final round there would be no banner and the
  // checks below would fail for another reason.
  ASSERT_TRUE(games.IsFinalRound());
  OpenTimerScreen();
  RunFrames(3);
  EXPECT_EQ(caption->text(), "FINAL\nROUND");
  EXPECT_EQ(caption->color(), Engine::Color::white());
  EXPECT_TRUE(log == std::vector<std::string>{"started"}) << "no step during the banner";
  // The banner's 0.5 s and the single step's 0.2 s need about 42 frames, and 63 have run by the
  // end of this.
  RunFrames(60);
  // The banner adds no entry of its own and is not counted as a step, so the only step is still 0
  // of 1.
  const std::vector<std::string> expected = {"started", "step 0/1 GO!", "level started", "finished",
                                             "characters"};
  EXPECT_EQ(log, expected);
}

TEST_F(CountdownTest, AnEmptyStepListFinishesAtOnce) {
  Configure({});
  Build();
  OpenTimerScreen();
  // With no step there is nothing to wait for, so two frames are enough for the whole sequence.
  RunFrames(2);
  const std::vector<std::string> expected = {"started", "level started", "finished", "characters"};
  EXPECT_EQ(log, expected);
}

TEST_F(CountdownTest, ACountdownCutShortNeverStartsTheLevel) {
  Configure({"3", "2", "1"});
  Build();
  OpenTimerScreen();
  // About 0.17 s, still inside the first step's 0.2 s, so only step 0 has been announced when the
  // reset arrives.
  RunFrames(10);
  GameManagerBase::OnGameReset.Raise();
  ASSERT_FALSE(root->activeSelf());
  // Two seconds, well past the 0.6 s a full countdown takes, so a routine that survived the
  // closing would show up in the log.
  RunFrames(120);
  EXPECT_EQ(log, (std::vector<std::string>{"started", "step 0/3 3"}));
}

}  // namespace
