// The drawing zone end to end: strokes drawn through the pointer over frames on a real canvas,
// from the press to the broadcast gesture type, with the trail drawn on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/gestures/CaptureScene.h"

namespace {

using CaptureTest::ButtonGestureInput;
using CaptureTest::eType;
using CaptureTest::GestureRendererController;
using CaptureTest::Points;
using Engine::Vector2;

// Drives the capture as a finger would: Press feeds points over frames, Release lifts, and Draw
// does a whole stroke. A verdict comes later than the lift, so tests wait for a number of verdicts
// before reading the list, and that number is a running total unless the test clears the list. The
// recorded points and the drawn trail are checked apart, because the recognizer gets screen points
// while the trail is thinned, smoothed and converted to the rectangle's space. A fake mini-game
// supplies the accepted types and counts how often it is asked.
class ButtonGestureInputTest : public CaptureTest::CaptureScene {
 protected:
  // Counts the capture's begin and end events.
  void CountTaps() {
    // The subscriptions are kept in members so that they last beyond this call. Events before it
    // are not counted.
    m_Down = ButtonGestureInput::TapDownListeners.Subscribe([this] { ++tapDowns; });
    m_Up = ButtonGestureInput::TapUpListeners.Subscribe([this] { ++tapUps; });
  }
  // Returns a reference into the capture's current gesture, so what it shows changes with the next
  // stroke. With no line recorded, at() throws instead of reading out of range.
  const Points& RecordedPoints() const { return capture->CurrentGesture().lines.at(0).points; }

  int tapDowns = 0;
  int tapUps = 0;

 private:
  Engine::Subscription m_Down;
  Engine::Subscription m_Up;
};

// One judged stroke: the shape to draw, the types the mini-game accepts, and the type that must be
// broadcast. The shape is a function pointer, so its points are made when the test runs.
struct JudgeCase {
  const char* name;
  Points (*shape)();
  std::vector<eType> accepted;
  eType expected;
};
// GoogleTest finds this by argument lookup and prints the case by name instead of dumping its
// bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class StrokeJudgement : public ButtonGestureInputTest,
                        public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(StrokeJudgement, BroadcastsTheAcceptedTypeOrNone) {
  const JudgeCase& c = GetParam();
  CaptureTest::FakeMiniGame& game = AddMiniGame(c.accepted);
  Draw(c.shape());
  ASSERT_TRUE(WaitForVerdicts(1));
  EXPECT_EQ(verdicts, std::vector<eType>{c.expected});
  // The mini-game is asked once per stroke, even when it accepts nothing.
  EXPECT_EQ(game.asked, 1);
}

// The case names become test names through the lambda at the end, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrokeJudgement,
    ::testing::Values(
        JudgeCase{"BarAmongLines", CaptureTest::Bar, {eType::LineH, eType::LineV}, eType::LineH},
        JudgeCase{"PostAmongLines", CaptureTest::Post, {eType::LineH, eType::LineV}, eType::LineV},
        JudgeCase{"VeeAmongAll",
                  CaptureTest::Vee,
                  {eType::LineH, eType::LineV, eType::V_Down},
                  eType::V_Down},
        JudgeCase{"BarWhenOnlyTheVeeCounts", CaptureTest::Bar, {eType::V_Down}, eType::None},
        JudgeCase{"TypeWithoutCatalogueEntry", CaptureTest::Bar, {eType::Circle}, eType::None},
        JudgeCase{"AcceptingNothing", CaptureTest::Bar, {}, eType::None}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ButtonGestureInputTest, WithoutAMiniGameEveryStrokeIsNone) {
  // The same bar is judged LineH elsewhere, so None here comes from the missing mini-game and not
  // from the shape.
  Draw(CaptureTest::Bar());
  ASSERT_TRUE(WaitForVerdicts(1));
  EXPECT_EQ(verdicts, std::vector<eType>{eType::None});
}

TEST_F(ButtonGestureInputTest, TheAcceptedTypesAreReadWhenTheStrokeEnds) {
  CaptureTest::FakeMiniGame& game = AddMiniGame({eType::LineV});
  Press(CaptureTest::Bar());
  // The change has to fall between press and release: with the types read at the press, only LineV
  // would be open to this bar.
  game.accepted = {eType::LineH};  // the mini-game moved on while the finger was down
  Release();
  ASSERT_TRUE(WaitForVerdicts(1));
  EXPECT_EQ(verdicts, std::vector<eType>{eType::LineH});
}

TEST_F(ButtonGestureInputTest, DeterministicVerdictsArriveExactlyOneFrameAfterTheLiftInFull) {
  AddMiniGame({eType::LineH});
  capture->SetDeterministicVerdicts(true);
  std::vector<ZR::Game::Data::GestureJudge::Verdict> full;
  auto listening = ButtonGestureInput::VerdictListeners.Subscribe(
      [&](const ZR::Game::Data::GestureJudge::Verdict& v) {
        EXPECT_TRUE(verdicts.empty());  // the full verdict comes first
        full.push_back(v);
      });
  for (int stroke = 0; stroke < 3; ++stroke) {
    Draw(CaptureTest::Bar());
    // Right after the lift the count is still that of the earlier strokes; the one frame that
    // follows must add exactly one.
    EXPECT_EQ(full.size(), static_cast<size_t>(stroke));
    Frame();
    ASSERT_EQ(full.size(), static_cast<size_t>(stroke + 1));
    // Emptied for the next stroke, since the listener above expects no broadcast type yet when the
    // full verdict arrives.
    verdicts.clear();
  }
  EXPECT_TRUE(full.back().Accepted);
  EXPECT_EQ(full.back().Type, eType::LineH);
  EXPECT_EQ(full.back().PatternId, "line-h");
  EXPECT_GT(full.back().score(), 0.9f);
}

TEST_F(ButtonGestureInputTest, ADestroyedMiniGameGivesWayToTheNextOne) {
  CaptureTest::FakeMiniGame& first = AddMiniGame({eType::LineH});
  Draw(CaptureTest::Bar());
  ASSERT_TRUE(WaitForVerdicts(1));
  EXPECT_EQ(first.asked, 1);
  world.Destroy(&first.gameObject());
  // A destroyed object goes at the end of the frame, so one frame has to pass before the next
  // mini-game is added.
  Frame();
  CaptureTest::FakeMiniGame& next = AddMiniGame({eType::LineV});
  Draw(CaptureTest::Post());
  // Two in total, as the verdict of the first stroke is still in the list.
  ASSERT_TRUE(WaitForVerdicts(2));
  EXPECT_EQ(verdicts, (std::vector<eType>{eType::LineH, eType::LineV}));
  EXPECT_EQ(next.asked, 1);
}

TEST_F(ButtonGestureInputTest, ASecondPressDuringAStrokeIsIgnored) {
  CountTaps();
  AddMiniGame({eType::LineH});
  const Points bar = CaptureTest::Bar();
  // Only the first ten points, with the finger left down, so the stroke is still open when the
  // second press comes.
  Press(Points(bar.begin(), bar.begin() + 10));
  GestureRendererController* trail = capture->CurrentTrail();
  ASSERT_NE(trail, nullptr);
  Engine::PointerEventData press;
  press.position = {100.0f, 100.0f};
  // Handed straight to the capture, since the simulated pointer is already down. If it were
  // accepted, it would show as a new trail, an extra point or a second begin event.
  capture->OnPointerDown(press);
  EXPECT_EQ(capture->CurrentTrail(), trail);
  EXPECT_EQ(Trails().size(), 1u);
  EXPECT_EQ(RecordedPoints().size(), 10u);
  EXPECT_EQ(tapDowns, 1);

  // The pointer was not lifted, so this carries on the same stroke, and the recorded points must
  // add up to the whole bar.
  Press(Points(bar.begin() + 10, bar.end()));
  Release();
  ASSERT_TRUE(WaitForVerdicts(1));
  EXPECT_EQ(RecordedPoints().size(), bar.size());
  EXPECT_EQ(verdicts, std::vector<eType>{eType::LineH});
  EXPECT_EQ(tapUps, 1);
}

TEST_F(ButtonGestureInputTest, AReleaseWithoutAStrokeJudgesNothing) {
  CountTaps();
  Engine::PointerEventData release;
  capture->OnPointerUp(release);
  // Gives a wrongly started judgement time to show up before the list is checked.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(verdicts.empty());
  EXPECT_EQ(tapUps, 0);
}

struct MoveCase {
  Vector2 step;
  size_t recorded;  // points after press and two frames of that step each
};

TEST_F(ButtonGestureInputTest, OnlyMovesOfMoreThanThreePixelsFromTheLastRecordedPointCount) {
  const MoveCase cases[] = {
      {{3.0f, 0.0f}, 2},   // 3 then 6 px from the press: only the second counts
      {{0.0f, -3.0f}, 2},  //
      {{3.1f, 0.0f}, 3},   // both count
      {{2.0f, 0.0f}, 2},   // 2 then 4 px: the second counts, measured from the press
      {{0.0f, 0.0f}, 1},   // a finger at rest
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step.x << ", " << c.step.y);
    const Vector2 start{300.0f, 600.0f};
    // A press and two moves, one point per frame. Were distance measured from the previous frame
    // instead of the last recorded point, steps of 2 px would never count, and a slow finger would
    // record nothing.
    Press({start, start + c.step, start + c.step * 2.0f});
    EXPECT_EQ(RecordedPoints().size(), c.recorded);
    EXPECT_EQ(RecordedPoints().front(), start);
    Release();
  }
}

TEST_F(ButtonGestureInputTest, ATapIsAOnePointStrokeWithoutATrail) {
  CountTaps();
  // All three types are accepted, so the None below is due to the single point and not to a
  // missing type.
  AddMiniGame({eType::LineH, eType::LineV, eType::V_Down});
  pointer().SetPointer({320.0f, 700.0f}, true);
  Frame();
  EXPECT_EQ(tapDowns, 1);
  EXPECT_TRUE(capture->IsDown());
  // A second frame with the finger at rest, which must not record the point again.
  Frame();
  Release();
  EXPECT_EQ(tapUps, 1);
  EXPECT_EQ(RecordedPoints(), (Points{{320.0f, 700.0f}}));
  ASSERT_TRUE(WaitForVerdicts(1));
  EXPECT_EQ(verdicts, std::vector<eType>{eType::None});
  // The trail object is made at the press all the same; it is its line that stays without points.
  ASSERT_EQ(Trails().size(), 1u);
  EXPECT_TRUE(Trails()[0]->LineRenderer()->Points().empty());
}

TEST_F(ButtonGestureInputTest, TheTrailFollowsTheFingerInTheRectanglesSpace) {
  // Screen points every 5 px along x; MinDistance 20 keeps every fifth one (25 px apart), the
  // spline gives 5 samples per kept segment and ends on the last point.
  const Points stroke = [] {
    Points p;
    for (int x = 200; x <= 300; x += 5) p.emplace_back(static_cast<float>(x), 700.0f);
    return p;
  }();
  Press(Points(stroke.begin(), stroke.begin() + 2));
  Engine::UILineRenderer* line = capture->CurrentTrail()->LineRenderer();
  EXPECT_TRUE(line->Points().empty()) << "a trail stays empty until the third point";
  Press(Points(stroke.begin() + 2, stroke.end()));
  const Points& drawn = line->Points();
  // The 21 screen points thin out to x = 200, 225, 250, 275 and 300, which is four segments of 5
  // samples each.
  ASSERT_EQ(drawn.size(), 20u);
  // The zone's origin lies at screen (360, 640), so (200, 700) becomes (-160, 60). Sample 5 opens
  // the second segment at 225 - 360 = -135.
  EXPECT_EQ(drawn.front(), Vector2(-160.0f, 60.0f));
  EXPECT_EQ(drawn[5], Vector2(-135.0f, 60.0f));
  EXPECT_EQ(drawn.back(), Vector2(-60.0f, 60.0f));
  EXPECT_TRUE(line->isVerticesDirty());
  // The recognizer gets the raw screen points, untouched.
  EXPECT_EQ(RecordedPoints(), stroke);

  // Cleared first, so that the flag seen after the next frame can only come from the new point.
  line->ClearDirty();
  pointer().SetPointer({310.0f, 700.0f}, true);
  Frame();
  EXPECT_TRUE(line->isVerticesDirty());
  // 310 is only 10 px past the last kept point, less than MinDistance, yet the line still ends
  // under the finger at 310 - 360 = -50.
  EXPECT_EQ(line->Points().back(), Vector2(-50.0f, 60.0f));
}

TEST_F(ButtonGestureInputTest, TheTrailIsConvertedThroughTheCanvas) {
  struct Case {
    const char* name;
    bool cameraCanvas;
    float scale;
  };
  for (const Case c : {Case{"overlay x2", false, 2.0f}, Case{"camera canvas", true, 1.0f}}) {
    SCOPED_TRACE(c.name);
    canvas->SetScaleFactor(c.scale);
    if (c.cameraCanvas) {
      Engine::GameObject& cam = world.CreateGameObject("UICamera");
      cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
      canvas->SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(&cam.AddComponent<Engine::Camera>());
    }
    Frame();
    // Three points, because the line stays empty with fewer.
    Press({{300.0f, 600.0f}, {340.0f, 600.0f}, {380.0f, 560.0f}});
    const Points& drawn = capture->CurrentTrail()->LineRenderer()->Points();
    ASSERT_FALSE(drawn.empty());
    // Multiplying by the scale brings both cases back to the same pixels: at scale 2 the first
    // local point is (-30, -20), which gives (-60, -40) again.
    const Vector2 first = drawn.front() * c.scale;
    const Vector2 last = drawn.back() * c.scale;
    EXPECT_NEAR(first.x, -60.0f, 1e-3f);
    EXPECT_NEAR(first.y, -40.0f, 1e-3f);
    EXPECT_NEAR(last.x, 20.0f, 1e-3f);
    EXPECT_NEAR(last.y, -80.0f, 1e-3f);
    Release();
  }
}

TEST_F(ButtonGestureInputTest, EnablingAgainClearsTheTrailsOfEarlierStrokes) {
  Draw(CaptureTest::Bar());
  Draw(CaptureTest::Post());
  ASSERT_TRUE(WaitForVerdicts(2));
  EXPECT_EQ(Trails().size(), 2u);
  zone->SetActive(false);
  zone->SetActive(true);
  // Lets a frame pass before the trails are counted, so that destroyed ones are gone.
  Frame();
  EXPECT_TRUE(Trails().empty());
  EXPECT_EQ(capture->CurrentTrail(), nullptr);
}

TEST_F(ButtonGestureInputTest, StrokesThroughNonFiniteAndHugePositionsNeverBreakTheZone) {
  AddMiniGame({eType::LineH, eType::LineV, eType::V_Down});
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = std::numeric_limits<float>::max();
  // Every ordered comparison with NaN is false, max minus -max overflows to infinity, and so does
  // 1e30 squared. Each row mixes such values with ordinary points, so the stroke also has to carry
  // on after them.
  const Points wild[] = {
      {{300, 600}, {nan, 600}, {310, nan}, {320, 600}, {inf, -inf}, {330, 600}, {340, 600}},
      {{300, 600}, {big, big}, {-big, big}, {big, -big}, {300, 610}},
      {{300, 600}, {1e30f, 600}, {-1e30f, 600}, {300, 1e30f}, {301, 600}},
  };
  for (const Points& stroke : wild) Draw(stroke);
  // A fixed seed, so that a failing sequence can be run again.
  std::mt19937 random(7);
  // From 1e-40, below the smallest normal float, up to 1e38, just under the largest one.
  std::uniform_real_distribution<float> exponent(-40.0f, 38.0f);
  std::uniform_int_distribution<int> kind(0, 9);
  for (int s = 0; s < 10; ++s) {
    Points stroke{{360.0f, 640.0f}};
    for (int i = 0; i < 30; ++i) {
      const float magnitude = std::pow(10.0f, exponent(random));
      // One point in ten holds a NaN and one in ten an infinity; the other eight are finite but of
      // any size.
      switch (kind(random)) {
        case 0:
          stroke.emplace_back(nan, magnitude);
          break;
        case 1:
          stroke.emplace_back(-magnitude, inf);
          break;
        default:
          stroke.emplace_back(magnitude, -magnitude);
          break;
      }
    }
    Draw(stroke);
  }
  // The 3 fixed strokes and 10 random ones must yield 13 verdicts, so a stroke that is dropped or
  // judged twice fails the test.
  const size_t strokes = std::size(wild) + 10;
  ASSERT_TRUE(WaitForVerdicts(strokes));
  EXPECT_EQ(verdicts.size(), strokes);
  for (const GestureRendererController* trail : Trails()) {
    for (const Vector2 p : trail->LineRenderer()->Points()) {
      // Checked on the drawn points, because a single non-finite one would spread into the mesh
      // built from them.
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    (void)trail->LineRenderer()->BuildMesh();
  }
  // The zone still works afterwards.
  Draw(CaptureTest::Bar());
  ASSERT_TRUE(WaitForVerdicts(strokes + 1));
  EXPECT_EQ(verdicts.back(), eType::LineH);
}

}  // namespace
