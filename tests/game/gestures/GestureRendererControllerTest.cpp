// The trail after its stroke is judged: the mini-game's verdict turns it green and fades it, or
// fades it; without a verdict it hides two frames later. Driven end to end through the drawing
// zone, with a stand-in mini-game answering as the mini-game base does.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/gestures/GestureVerdict.h"
#include "tests/game/gestures/CaptureScene.h"

namespace {

using CaptureTest::ButtonGestureInput;
using CaptureTest::eType;
using CaptureTest::GestureRendererController;
using Engine::Color;
using ZR::Game::Objects::GestureVerdict;

struct Sample {
  Color color;
  bool active;
};

class GestureRendererControllerTest : public CaptureTest::CaptureScene {
 protected:
  void SetUp() override {
    CaptureScene::SetUp();
    world.SetTargetFrameRate(10);  // 0.1 s frames keep the timings readable
    GestureRendererController::GestureRenderData data;
    data.CorrectAnimation.Color = Color::green();
    // Right: colour over [0.05, 0.25] s, fade over [0.35, 0.55] s. Wrong: fade over [0.05, 0.25].
    data.CorrectAnimation.DelayToColor = 0.05f;
    data.CorrectAnimation.TimeToColor = 0.2f;
    data.CorrectAnimation.EaseToColor = Engine::Tweening::Ease::Linear;
    data.CorrectAnimation.DelayToFade = 0.1f;
    data.CorrectAnimation.TimeToFade = 0.2f;
    data.CorrectAnimation.EaseToFade = Engine::Tweening::Ease::OutQuad;
    data.WrongAnimation.Delay = 0.05f;
    data.WrongAnimation.Time = 0.2f;
    data.WrongAnimation.Ease = Engine::Tweening::Ease::InQuad;
    capture->SetRenderData(data);
    AddMiniGame({eType::LineH, eType::LineV});
  }

  // Answers every stroke as the mini-game does: right when it is the wanted type.
  void Referee(eType wanted) {
    m_Referee = ButtonGestureInput::GestureListeners.Subscribe(
        [wanted](eType type) { GestureVerdict::Listeners.Raise(type == wanted); });
  }

  // The stroke's trail, once its verdict has been broadcast.
  GestureRendererController* DrawAndJudge(const CaptureTest::Points& stroke) {
    const size_t before = verdicts.size();
    Draw(stroke);
    EXPECT_TRUE(WaitForVerdicts(before + 1));
    return Trails().back();
  }

  std::vector<Sample> Record(GestureRendererController& trail, int frames) {
    std::vector<Sample> samples;
    for (int i = 0; i < frames; ++i) {
      Frame();
      samples.push_back({trail.LineRenderer()->color(), trail.gameObject().activeSelf()});
    }
    return samples;
  }
  static int ActiveFrames(const std::vector<Sample>& samples) {
    int n = 0;
    while (n < static_cast<int>(samples.size()) && samples[static_cast<size_t>(n)].active) ++n;
    return n;
  }

  Engine::Subscription m_Second;

 private:
  Engine::Subscription m_Referee;
};

TEST_F(GestureRendererControllerTest, ARightGestureTurnsTheTrailGreenThenFadesItOnRealTime) {
  Referee(eType::LineH);
  GestureRendererController* trail = DrawAndJudge(CaptureTest::Bar());
  Engine::Time::SetTimeScale(0.0f);  // a paused game still clears the trail
  // The verdict's own frame already moved the animation by 0.1 s: sample k is at 0.1 (k + 2) s.
  const std::vector<Sample> samples = Record(*trail, 8);
  EXPECT_NEAR(samples[0].color.r, 0.25f, 1e-4f);  // 0.2 s: three quarters of the way to green
  EXPECT_EQ(samples[0].color.a, 1.0f);
  EXPECT_NEAR(samples[1].color.r, 0.0f, 1e-5f);  // 0.3 s: green, not yet fading
  EXPECT_EQ(samples[1].color.a, 1.0f);
  EXPECT_NEAR(samples[2].color.a, 1.0f - 0.4375f, 1e-4f);  // 0.4 s: OutQuad at a quarter
  EXPECT_EQ(ActiveFrames(samples), 4);  // hidden at 0.6 s, the first frame past 0.55 s
  EXPECT_EQ(trail->LineRenderer()->color(), Color::green().WithAlpha(0.0f));
  EXPECT_FALSE(trail->IsCheckingPlayerEvents());
}

TEST_F(GestureRendererControllerTest, AWrongGestureFadesTheTrailInItsColour) {
  Referee(eType::LineV);
  GestureRendererController* trail = DrawAndJudge(CaptureTest::Bar());
  Engine::Time::SetTimeScale(0.0f);
  const std::vector<Sample> samples = Record(*trail, 4);
  EXPECT_NEAR(samples[0].color.a, 1.0f - 0.5625f, 1e-4f);  // 0.2 s: InQuad at three quarters
  EXPECT_EQ(ActiveFrames(samples), 1);                     // hidden at 0.3 s
  EXPECT_EQ(trail->LineRenderer()->color(), Color::white().WithAlpha(0.0f));
}

TEST_F(GestureRendererControllerTest, WithoutAVerdictTheTrailHidesTwoFramesAfterTheStroke) {
  GestureRendererController* trail = DrawAndJudge(CaptureTest::Bar());
  EXPECT_TRUE(trail->IsCheckingPlayerEvents());
  Frame();
  EXPECT_TRUE(trail->gameObject().activeSelf());
  Frame();
  EXPECT_FALSE(trail->gameObject().activeSelf());
  // A late verdict finds nobody listening; the hidden trail stays as it was.
  GestureVerdict::Listeners.Raise(true);
  Record(*trail, 5);
  EXPECT_EQ(trail->LineRenderer()->color(), Color::white());
  EXPECT_EQ(Trails().size(), 1u);
}

TEST_F(GestureRendererControllerTest, OnlyTheJudgedTrailTakesTheVerdictAndOnlyOnce) {
  // A trail still being drawn ignores a verdict meant for an earlier stroke.
  Press(CaptureTest::Bar());
  GestureRendererController* drawing = capture->CurrentTrail();
  GestureVerdict::Listeners.Raise(false);
  Record(*drawing, 5);
  EXPECT_TRUE(drawing->gameObject().activeSelf());
  EXPECT_EQ(drawing->LineRenderer()->color(), Color::white());

  // The first verdict on a judged stroke counts; a second one is ignored.
  m_Second = ButtonGestureInput::GestureListeners.Subscribe([](eType) {
    GestureVerdict::Listeners.Raise(false);
    GestureVerdict::Listeners.Raise(true);
  });
  Release();
  ASSERT_TRUE(WaitForVerdicts(1));
  ASSERT_EQ(capture->CurrentTrail(), drawing);
  Record(*drawing, 10);
  EXPECT_FALSE(drawing->gameObject().activeSelf());
  EXPECT_EQ(drawing->LineRenderer()->color(), Color::white().WithAlpha(0.0f));
}

TEST_F(GestureRendererControllerTest, ATrailWithoutAGraphicHidesOnItsVerdict) {
  capture->SetPrefabs({Engine::Prefab(
      "Bare", [](Engine::GameObject& root) { root.AddComponent<GestureRendererController>(); })});
  Referee(eType::LineH);
  GestureRendererController* trail = DrawAndJudge(CaptureTest::Bar());
  EXPECT_EQ(trail->LineRenderer(), nullptr);
  EXPECT_FALSE(trail->gameObject().activeSelf());
}

}  // namespace
