// The tutorial in the whole game scene, played through the frame loop as a person would: a
// first-time player who waits instead of drawing is shown the hand drawing the asked shape in the
// drawing zone, with the game paused until the shape is drawn, step after step, until the round
// ends; a returning player who draws at once plays a whole tournament without ever seeing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UILineRenderer.h"
#include "game/content/DemoStroke.h"
#include "game/content/GameScene.h"
#include "game/content/TutorialContent.h"
#include "game/core/ConfigAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundClips.h"
#include "game/core/StorageManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tutorial/DrawGestureTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/hud/LevelProgress.h"
#include "game/ui/hud/QualifiedCountText.h"
#include "game/ui/hud/RoundText.h"
#include "game/ui/screens/TapToStart.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::Vector2;
using ZR::Game::Content::GameScene;
using ZR::Game::Content::TutorialHandles;
using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::MiniGamesManager;
using ZR::Game::MiniGames::MiniGameBase;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eType = ZR::Game::Data::GestureType::eType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// An upright rectangle in screen coordinates, the same space as the pointer positions, so its
// centre can be tapped as it is.
struct ScreenRect {
  Vector2 min;
  Vector2 max;
  Vector2 Centre() const { return (min + max) * 0.5f; }
  // The edges count as inside, so a point exactly on the border passes.
  bool Contains(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// Gives null both when no canvas is found and when the canvas has no event camera; callers hand
// that straight on to WorldToScreenPoint.
const Engine::Camera* CameraOf(const Engine::RectTransform& i_Rect) {
  const Engine::Canvas* canvas = Engine::Canvas::Of(i_Rect.gameObject());
  return canvas != nullptr ? canvas->eventCamera() : nullptr;
}

// Two opposite corners are enough for a rectangle that is not rotated. Sorting them by Min and Max
// makes their order irrelevant: (300, 10) and (100, 50) give min (100, 10) and max (300, 50).
ScreenRect ScreenRectOf(const Engine::RectTransform& i_Rect) {
  const std::array<Engine::Vector3, 4> corners = i_Rect.GetWorldCorners();
  const Vector2 a = Engine::RectTransformUtility::WorldToScreenPoint(CameraOf(i_Rect), corners[0]);
  const Vector2 b = Engine::RectTransformUtility::WorldToScreenPoint(CameraOf(i_Rect), corners[2]);
  return {Vector2::Min(a, b), Vector2::Max(a, b)};
}

class TutorialTournamentTest : public GameTests::GameTestFixture {
 protected:
  // Without a skill the test plays through the pointer; with one the scene plays by itself.
  // Configs and sounds are loaded before the scene is made.
  void Build(std::optional<float> i_AutoPlaySkill) {
    const Engine::Assets& assets = Engine::Assets::Main();
    ZR::Game::Data::ConfigAssets::LoadAll(assets);
    ZR::Game::Data::SoundClips::Load(assets);
    // A fixed seed, so the random choices start from the same state on each run.
    Engine::Random::InitState(7);
    const GameScene scene(assets);
    GameScene::Options options;
    options.IsReplayable = true;
    options.AutoPlaySkill = i_AutoPlaySkill;
    handles = scene.Build(world(), options);
    templates = ZR::Game::Data::GestureTemplatesAsset::Load(assets);
    // The scene's own tutorial, as the game builds it.
    tutorial = handles.Tutorial;
    // The callback writes to this fixture, so the subscription is kept as a member and not as a
    // local.
    countdowns = ZR::Game::UI::TimerGo::FinishedListeners.Subscribe([this] { ++countdownsOver; });
  }

  Engine::InputDevice& Device() { return Engine::Input::Of(world()).device(); }
  // Needs a living GameCycleManager; code that may run before there is one checks IsInstanceNull
  // first.
  eGameCycleType Phase() const { return GameCycleManager::Instance().GameCycleType(); }
  bool IsPaused() const { return Engine::Time::timeScale() == 0.0f; }
  ScreenRect Zone() const {
    return ScreenRectOf(*handles.Capture->gameObject().GetComponent<Engine::RectTransform>());
  }

  // Press and release get a frame each, otherwise the press would be overwritten before the game
  // could read it.
  void Tap(Vector2 i_At) {
    Device().SetPointer(i_At, true);
    RunFrames(1);
    Device().SetPointer(i_At, false);
    RunFrames(1);
  }

  // The asked shape drawn neatly across the middle of the drawing zone at finger speed.
  void Draw(eType i_Shape) {
    // Points into `templates`, which must not be reloaded while the stroke is being drawn. Only
    // the first line of the first template is used, the same line the hand traces.
    const ZR::Game::Data::GestureTemplatesAsset::Line* line = nullptr;
    for (const auto& gesture : templates.gestures) {
      if (gesture.type == i_Shape && !gesture.templates.empty()) {
        line = &gesture.templates.front().lines.front();
        break;
      }
    }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_NE(line, nullptr);
    const ScreenRect zone = Zone();
    ZR::Game::Content::DemoStroke::Style style;
    style.Centre = zone.Centre();
    // Taking the shorter side keeps the shape inside the zone both ways: a zone of 600 by 400
    // gives a size of 220.
    style.Size = 0.55f * std::min(zone.max.x - zone.min.x, zone.max.y - zone.min.y);
    const auto frames =
        ZR::Game::Content::DemoStroke::FromLine(*line, style).FramePositions(1.0f / 60.0f);
    // One position per frame, matching the 1/60 s sampling above, so the stroke keeps its intended
    // speed.
    for (const Vector2& at : frames) {
      Device().SetPointer(at, true);
      RunFrames(1);
    }
    // No frame follows the release here, so the caller has to run some before the stroke can be
    // judged.
    Device().SetPointer(frames.back(), false);
  }

  // Can be null, which the caller handles as nothing being asked.
  MiniGameBase* MiniGame() { return world().FindObjectOfType<MiniGameBase>(); }

  GameScene::Handles handles;
  TutorialHandles tutorial;
  ZR::Game::Data::GestureTemplatesAsset templates;
  int countdownsOver = 0;
  // Declared after the counter it updates, so it is destroyed first and cannot call back into a
  // dead member.
  Engine::Subscription countdowns;
};

TEST_F(TutorialTournamentTest, HesitatingFirstTimePlayerIsShownTheShapeUntilTheRoundEnds) {
  Build(std::nullopt);
  int shown = 0;
  // The returned subscription is held for the whole test, so every step shown is counted.
  auto onShown = ZR::Game::Objects::Tutorial::ShownListeners.Subscribe([&] { ++shown; });
  ASSERT_TRUE(world().RunUntil([&] { return Phase() == eGameCycleType::LobbyWelcome; }, 600));
  RunFrames(60);
  // The expected three steps depend on this level, so a different stored level should stop the
  // test here.
  ASSERT_EQ(ZR::Game::Managers::StorageManager::Instance().CurrentLevel(), 1);
  Tap(ScreenRectOf(
          *handles.Screens.StartControl->gameObject().GetComponent<Engine::RectTransform>())
          .Centre());
  ASSERT_TRUE(world().RunUntil([&] { return countdownsOver == 1; }, 60 * 60));
  ASSERT_EQ(Phase(), eGameCycleType::MiniGame);

  // Before every stroke the player looks at the screen for two seconds; level 1 has three steps,
  // each due sooner than that, so the hand shows the first three shapes.
  const ScreenRect zone = Zone();
  size_t mostPoints = 0;
  int strokes = 0;
  // `frame` advances only while looking, not during strokes. The limit of 36000 frames is ten
  // minutes of looking, which ends the loop even if the round never does.
  for (int frame = 0; Phase() == eGameCycleType::MiniGame && frame < 60 * 600;) {
    for (int look = 0; look < 120 && Phase() == eGameCycleType::MiniGame; ++look, ++frame) {
      const float gameTime = Engine::Time::time();
      const bool wasShowing = tutorial.Tutorial->IsShow();
      RunFrames(1);
      // Only frames with the tutorial open both before and after are checked; in the frame where
      // it opens or closes, game time may rightly move.
      if (!wasShowing || !tutorial.Tutorial->IsShow()) continue;
      EXPECT_TRUE(IsPaused());
      EXPECT_EQ(Engine::Time::time(), gameTime) << "the game stands still while the hand draws";
      const Engine::UILineRenderer& line = *tutorial.Line;
      const auto& rect = *line.gameObject().GetComponent<Engine::RectTransform>();
      for (const Vector2& p : line.Points()) {
        // The points are local to the line's own rectangle, so they go through world space to the
        // screen before being compared with the zone.
        const Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(
            CameraOf(rect), rect.transform().TransformPoint({p.x, p.y, 0.0f}));
        EXPECT_TRUE(zone.Contains(screen)) << "the hand draws in the drawing zone";
      }
      mostPoints = std::max(mostPoints, line.Points().size());
    }
    if (Phase() != eGameCycleType::MiniGame) break;
    MiniGameBase* game = MiniGame();
    const std::vector<eType> asked = game != nullptr ? game->GetGestures() : std::vector<eType>{};
    // Nothing to draw yet, so the player looks again. That uses up frames, so the limit still
    // holds.
    if (asked.empty()) continue;
    const bool showing = tutorial.Tutorial->IsShow();
    if (showing) {
      EXPECT_TRUE(handles.Screens.Tutorial.Screen->IsOpen());
      EXPECT_EQ(tutorial.Demonstration->DemonstratedGesture(), asked.front())
          << "the hand draws the shape asked for";
    }
    Draw(asked.front());
    ++strokes;
    // Gives the game time to read the release and judge the stroke.
    RunFrames(3);
    // A stroke that was not accepted leaves the tutorial open; the outer loop then looks and draws
    // again.
    if (showing && !tutorial.Tutorial->IsShow()) {
      EXPECT_FALSE(IsPaused()) << "the right shape gives the game its time back";
    }
  }
  EXPECT_EQ(shown, 3) << "one tutorial per step on level 1, over " << strokes << " strokes";
  // Two points are the least that make a segment: the start and the moving end.
  EXPECT_GE(mostPoints, 2u) << "a line was drawn";
  ASSERT_TRUE(Phase() == eGameCycleType::MiniGameDefeat || Phase() == eGameCycleType::MiniGameWin)
      << "the round ends: phase " << static_cast<int>(Phase());
  RunFrames(120);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(tutorial.Tutorial->IsShow());
  EXPECT_FALSE(handles.Screens.Tutorial.Screen->IsOpen());
}

TEST_F(TutorialTournamentTest, ReturningPlayerWhoDrawsAtOncePlaysATournamentWithoutIt) {
  // Stored before Build, so the scene starts with this level already saved.
  Engine::PlayerPrefs::SetInt(ZandrelSDKSlim::StorageManagerBase::k_HighScoreLevel, 4);
  Build(1.0f);
  // Both flags are gathered on every check and never cleared, so even a tutorial or pause lasting
  // a moment is still known at the end.
  bool everShown = false;
  bool everPaused = false;
  // The game screen's widgets in every mini-game played: the round, the counter, and the bar in
  // the race only.
  std::set<eMiniGameType> played;
  const ZR::Game::Content::HudHandles& hud = handles.Screens.Hud;
  const bool ended = world().RunUntil(
      [&] {
        everShown = everShown || tutorial.Tutorial->IsShow();
        everPaused = everPaused || IsPaused();
        // Phase() needs the manager, so this has to come before it.
        if (GameCycleManager::IsInstanceNull()) return false;
        if (Phase() == eGameCycleType::MiniGame && handles.Screens.Game.Screen->IsOpen()) {
          const eMiniGameType type = MiniGamesManager::Instance().CurrentMiniGame();
          // `insert` reports true only for a new type, so each mini-game's widgets are checked
          // once, the first time its screen is seen open.
          if (played.insert(type).second) {
            EXPECT_EQ(hud.Round->m_Text->text(),
                      "ROUND " + std::to_string(GameCycleManager::Instance().Round()));
            const ZR::Game::Managers::MiniGamesManager& round = MiniGamesManager::Instance();
            // Finished over qualified: 3 finished with 8 places reads "3/8".
            EXPECT_EQ(hud.Qualified->m_Text->text(), std::to_string(round.FinishedCount()) + "/" +
                                                         std::to_string(round.QualifiedCount()));
            EXPECT_EQ(hud.ProgressBar->activeInHierarchy(), type == eMiniGameType::Running);
          }
        }
        // A defeat also stops the run, so that a loss does not wait out the ten-minute limit; the
        // round and mini-game counts below then show whether enough was played.
        return Phase() == eGameCycleType::LobbyWinner || Phase() == eGameCycleType::MiniGameDefeat;
      },
      60 * 60 * 10);
  ASSERT_TRUE(ended);
  EXPECT_GE(countdownsOver, 2) << "more than one round was played";
  EXPECT_TRUE(played.count(eMiniGameType::Running) == 1 && played.size() >= 2)
      << "the race and another mini-game";
  EXPECT_FALSE(everShown);
  EXPECT_FALSE(everPaused);
}

}  // namespace
