// The drawing tutorial over the shipped screens and its own content: each step's delay by level,
// the pause while a step shows and the game's time given back on every way out of it (a right
// gesture, a won or lost round, a reset, the scene reloaded), a step cancelled before it shows,
// and the mini-games that have nothing to ask.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/content/ScreensContent.h"
#include "game/content/TutorialContent.h"
#include "game/core/GameManager.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tutorial/DrawGestureTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialDelay.h"
#include "game/ui/countdown/TimerGo.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Content::ScreensContent;
using ZR::Game::Content::ScreensHandles;
using ZR::Game::Content::TutorialContent;
using ZR::Game::Content::TutorialHandles;
using ZR::Game::Data::TutorialData;
using ZR::Game::MiniGames::MiniGameBase;
using ZR::Game::Objects::GetTutorialDelay;
using ZR::Game::Objects::Tutorial;
using eType = ZR::Game::Data::GestureType::eType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

TEST(TutorialDelayTest, FirstStepAlwaysGetsItsDelayLaterStepsOnlyBelowTheCount) {
  // The first three numbers pace level 1 and the last three pace every other level: first delay,
  // later delay, step count. So level 2, step 1 is below its count of 2 and gets 4.0, while step 2
  // is not and gets -1.
  const TutorialData data{0.5f, 1.5f, 0, 3.0f, 4.0f, 2};
  struct Case {
    int level;
    int step;
    float delay;
  };
  // A result of -1 means no step. Step -1 gets it as well, although it is below the count, so both
  // ends of the step range are covered.
  const Case cases[] = {
      {1, 0, 0.5f},   // level 1 with a step count of 0: the first step still shows
      {1, 1, -1.0f},  // ... and no other
      {2, 0, 3.0f},   {2, 1, 4.0f}, {2, 2, -1.0f},
      {7, 1, 4.0f},   {0, 0, 3.0f},  // level 0 is "another level"
      {2, -1, -1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GetTutorialDelay(data, c.step, c.level), c.delay)
        << "level " << c.level << " step " << c.step;
  }
}

// A mini-game that asks for what the test says and counts its masks.
class AskingMiniGame final : public MiniGameBase {
 public:
  // Never ready: no countdown starts on its own; the test ends the countdown.
  AskingMiniGame() { SetIsAutoStart(false); }

  // Tests change this on the live object to alter what the tutorial finds when a step comes due.
  std::vector<eType> asked{eType::Circle};
  int masksShown = 0;
  // Keeping each delay, not just a count, lets a test check at once that the mask was hidden
  // exactly once and with which fade.
  std::vector<float> maskHides;

  std::vector<eType> GetGestures() override { return asked; }
  void ShowTutorialMask() override { masksShown += 1; }
  void HideTutorialMask(float i_Delay) override { maskHides.push_back(i_Delay); }
  // Raises the shared result directly, so a step can be answered without any stroke being drawn or
  // judged.
  static void Verdict(bool i_IsCorrect) { GestureResultListeners.Raise(i_IsCorrect); }
};

// Each test calls Build itself, because the pacing differs. `world` is public since the exit
// lambdas below reach it through a TutorialTest&, which protected access would refuse from a
// test's own derived class.
class TutorialTest : public GameTests::GameTestFixture {
 public:
  using GameTestFixture::world;

 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    // A test that restarts the world has to repeat this before it calls Build again.
    CreateManagers();
  }

  // The screens and the tutorial as the scene builds them, paced by `i_Pacing`.
  void Build(const TutorialData& i_Pacing) {
    // The order matters: the tutorial is built against screens.Tutorial, so the screens must exist
    // first. Only the pacing comes from the test; the rest of the tutorial's data is what the game
    // loads.
    Engine::GameObject& canvas = world().CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<Engine::Canvas>();
    screens =
        ScreensContent::Build(canvas.transform(), ScreensContent::LoadData(Engine::Assets::Main()));
    Engine::Camera& camera = world().CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
    camera.SetMainCamera(true);
    const auto gestures = ZR::Game::Data::GestureTemplatesAsset::Load(Engine::Assets::Main());
    tutorial = TutorialContent::Build(world(), &camera, screens.Tutorial,
                                      ZR::Game::Data::GestureJudge(gestures.ToEntries()),
                                      TutorialContent::LoadData(Engine::Assets::Main()), i_Pacing);
    game = &world().CreateGameObject("MiniGame").AddComponent<AskingMiniGame>();
    RunFrames(2);
  }

  // The first step's delay runs from this call.
  void CountdownOver() { ZR::Game::UI::TimerGo::FinishedListeners.Raise(); }
  // Converts to whole frames at 60 a second, so 0.4 s is 24 frames. The added half keeps a product
  // that lands just under a whole number from losing a frame in the cast.
  void Seconds(float i_Seconds) { RunFrames(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }

  // The tutorial's flag, the clock and the screen must all agree. IsQuiet is not the plain
  // opposite: a closed tutorial that left the time scale at 0 fails both, so a half-finished
  // change cannot pass as either state.
  bool IsShowing() const {
    return tutorial.Tutorial->IsShow() && Engine::Time::timeScale() == 0.0f &&
           screens.Tutorial.Screen->IsOpen();
  }
  bool IsQuiet() const {
    return !tutorial.Tutorial->IsShow() && Engine::Time::timeScale() == 1.0f &&
           !screens.Tutorial.Screen->IsOpen();
  }
  float SpriteAlpha() const { return tutorial.Sprite->color().a; }

  ScreensHandles screens;
  TutorialHandles tutorial;
  AskingMiniGame* game = nullptr;
};

TEST_F(TutorialTest, StepShowsAfterItsDelayPausesTheGameAndOnlyARightGestureMovesOn) {
  Build({0.5f, 1.5f, 3, 3.0f, 4.0f, 1});
  // Read from the shipped content so the check follows its colour. It must be above 0, or the
  // faded-in and faded-out states could not be told apart.
  const float shownAlpha = TutorialContent::LoadData(Engine::Assets::Main()).SpriteColor.a;
  ASSERT_GT(shownAlpha, 0.0f);
  EXPECT_FLOAT_EQ(SpriteAlpha(), 0.0f);
  CountdownOver();
  Seconds(0.4f);
  EXPECT_TRUE(IsQuiet()) << "the first delay has not passed";
  // 0.6 s in total, just past the first delay of 0.5 s.
  Seconds(0.2f);
  ASSERT_TRUE(IsShowing());
  EXPECT_EQ(game->masksShown, 1);
  EXPECT_TRUE(tutorial.Sprite->gameObject().activeSelf());
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(SpriteAlpha(), shownAlpha) << "faded in on real time while paused";
  EXPECT_EQ(tutorial.Demonstration->DemonstratedGesture(), eType::Circle)
      << "the hand draws what the mini-game asks for";

  AskingMiniGame::Verdict(false);
  Seconds(1.0f);
  EXPECT_TRUE(IsShowing()) << "a wrong gesture keeps the game paused";

  AskingMiniGame::Verdict(true);
  // No frame runs between the verdict and this check, so the clock, the flag and the screen have
  // to be restored inside the call itself.
  EXPECT_TRUE(IsQuiet());
  EXPECT_EQ(tutorial.Tutorial->StepIndex(), 1);
  EXPECT_EQ(game->maskHides, std::vector<float>{0.25f});
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(SpriteAlpha(), 0.0f);
  EXPECT_FALSE(tutorial.Sprite->gameObject().activeSelf());

  // Level 1 has three steps, each after the later delay.
  Seconds(1.0f);
  // 1.3 s since the right gesture, still short of the later delay of 1.5 s; the next 0.3 s takes
  // it to 1.6 s.
  EXPECT_TRUE(IsQuiet());
  Seconds(0.3f);
  ASSERT_TRUE(IsShowing());
  AskingMiniGame::Verdict(true);
  Seconds(1.6f);
  ASSERT_TRUE(IsShowing());
  AskingMiniGame::Verdict(true);
  // The index has reached the step count of 3, so the third right gesture schedules nothing.
  EXPECT_EQ(tutorial.Tutorial->StepIndex(), 3);
  EXPECT_FALSE(tutorial.Tutorial->IsPending());
  // Longer than any delay in the pacing, so a step wrongly left waiting would have shown by now.
  Seconds(5.0f);
  EXPECT_TRUE(IsQuiet());
}

TEST_F(TutorialTest, EveryWayOutOfAShowingStepGivesTheGameItsTimeBack) {
  struct Exit {
    const char* what;
    std::function<void(TutorialTest&)> leave;
    // False where the exit destroys the scene: the handles then belong to objects that are gone,
    // and only the time scale may be checked.
    bool screenCloses;
  };
  const Exit exits[] = {
      {"right gesture", [](TutorialTest&) { AskingMiniGame::Verdict(true); }, true},
      {"round won",
       [](TutorialTest&) {
         ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(eGameCycleType::MiniGameWin);
       },
       true},
      {"round lost",
       [](TutorialTest&) {
         ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(
             eGameCycleType::MiniGameDefeat);
       },
       true},
      {"game reset", [](TutorialTest&) { ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise(); },
       true},
      {"scene reloaded",
       [](TutorialTest& t) {
         // The reload runs this builder, which makes nothing, so no new tutorial can touch the
         // clock before it is read.
         t.world().SetSceneBuilder("Empty", [](Engine::World&) {});
         t.world().ReloadScene();
       },
       false},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.what);
    RestartWorld();
    // Each exit starts from a running clock, so a pause left by the one before cannot carry over.
    Engine::Time::SetTimeScale(1.0f);
    CreateManagers();
    Build({0.5f, 1.5f, 3, 3.0f, 4.0f, 1});
    CountdownOver();
    Seconds(0.6f);
    ASSERT_TRUE(IsShowing());
    exit.leave(*this);
    RunFrames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    if (!exit.screenCloses) continue;
    EXPECT_FALSE(tutorial.Tutorial->IsShow());
    EXPECT_FALSE(screens.Tutorial.Screen->IsOpen());
    Seconds(0.3f);
    EXPECT_FALSE(tutorial.Sprite->gameObject().activeSelf());
  }
}

TEST_F(TutorialTest, WinningOrLosingCancelsAPendingStep) {
  for (eGameCycleType end : {eGameCycleType::MiniGameWin, eGameCycleType::MiniGameDefeat}) {
    RestartWorld();
    CreateManagers();
    Build({0.5f, 1.5f, 3, 3.0f, 4.0f, 1});
    CountdownOver();
    // 0.3 s of the 0.5 s delay, so the step is scheduled but not yet shown.
    Seconds(0.3f);
    ASSERT_TRUE(tutorial.Tutorial->IsPending());
    ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(end);
    EXPECT_FALSE(tutorial.Tutorial->IsPending());
    Seconds(1.0f);
    EXPECT_TRUE(IsQuiet());
    // IsQuiet only sees the present moment; the count also rules out a step that showed and closed
    // in between.
    EXPECT_EQ(game->masksShown, 0);
  }
}

TEST_F(TutorialTest, NothingShowsWithoutAPositiveDelayOrWithNothingAsked) {
  Build({0.0f, 1.5f, 3, -1.0f, 4.0f, 1});
  CountdownOver();
  // Also outlasts the later delay of 1.5 s, so no second step appears in place of the first.
  Seconds(3.0f);
  EXPECT_TRUE(IsQuiet()) << "a first delay of 0 shows no tutorial";

  RestartWorld();
  CreateManagers();
  Build({0.5f, 1.5f, 3, 3.0f, 4.0f, 1});
  // Must come before the delay runs out, as the default is to ask for a circle.
  game->asked.clear();
  CountdownOver();
  Seconds(1.0f);
  EXPECT_TRUE(IsQuiet()) << "a mini-game that asks for nothing gets no tutorial";
  EXPECT_EQ(game->masksShown, 0);
  EXPECT_FALSE(tutorial.Tutorial->IsPending()) << "no further step until the next gesture";
  // A right gesture schedules the next step, which shows once something is asked.
  game->asked = {eType::Square};
  AskingMiniGame::Verdict(true);
  // Past the later delay of 1.5 s, counted from the verdict.
  Seconds(1.6f);
  EXPECT_TRUE(IsShowing());
  EXPECT_EQ(tutorial.Demonstration->DemonstratedGesture(), eType::Square);
}

}  // namespace
