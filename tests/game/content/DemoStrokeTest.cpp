// The demo player's strokes: they must look like the asked shape to the real recognizer (or the
// demo would lose by bad drawing rather than by its skill setting), and like nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Random.h"
#include "game/content/DemoStroke.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/recognizer/Recognizer.h"

namespace {

using ZR::Game::Content::DemoStroke;
using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureTemplatesAsset;
using eType = ZR::Game::Data::GestureType::eType;

GestureTemplatesAsset Shipped() {
  return GestureTemplatesAsset::Load(Engine::Assets(std::string(GG_SOURCE_DIR) + "/assets"));
}

GestureRecognizer::GestureData AsStroke(const std::vector<Engine::Vector2>& frames) {
  GestureRecognizer::GestureData data;
  data.lines.push_back({frames, false});
  return data;
}

TEST(DemoStrokeTest, FramesWalkAtFingerSpeedAndDwellOnEveryCorner) {
  GestureTemplatesAsset::Line vee{false, {{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}};
  DemoStroke::Style style;
  style.Centre = {360.0f, 400.0f};
  style.Size = 300.0f;
  style.Speed = 600.0f;
  const DemoStroke stroke = DemoStroke::FromLine(vee, style);
  ASSERT_FALSE(stroke.Path().empty());
  EXPECT_EQ(stroke.Path().front(), Engine::Vector2(210.0f, 550.0f));
  EXPECT_EQ(stroke.Path().back(), Engine::Vector2(510.0f, 550.0f));
  const auto frames = stroke.FramePositions(1.0f / 60.0f);
  // No frame moves farther than a frame's travel, and the bottom of the V is a frame of its own.
  for (size_t i = 1; i < frames.size(); ++i) {
    EXPECT_LE(Engine::Vector2::Distance(frames[i - 1], frames[i]), 10.0f + 1e-3f) << i;
  }
  EXPECT_NE(std::find(frames.begin(), frames.end(), Engine::Vector2(360.0f, 250.0f)), frames.end());
  EXPECT_EQ(frames.back(), stroke.Path().back());
  // Two legs of 335 px at 10 px a frame.
  EXPECT_NEAR(static_cast<double>(frames.size()), 2 * 33.5 + 1, 3.0);
}

// A stroke given a duration takes that long whatever its size (a person's time for the shape),
// up to the frames the finger dwells on the corners.
TEST(DemoStrokeTest, AStrokeWithADurationTakesThatLongAtAnySize) {
  GestureTemplatesAsset::Line square{true, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  for (float size : {150.0f, 600.0f}) {
    DemoStroke::Style style;
    style.Size = size;
    style.Speed = 5000.0f;  // overridden by the duration
    style.Seconds = 1.5f;
    const auto frames = DemoStroke::FromLine(square, style).FramePositions(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(frames.size()), 1.5 * 60 + 1, 5.0) << size;
  }
}

TEST(DemoStrokeTest, OddLinesGiveShortOrEmptyTracesWithoutFailing) {
  DemoStroke::Style style;
  EXPECT_TRUE(DemoStroke::FromLine({false, {}}, style).FramePositions(0.016f).empty());
  EXPECT_EQ(DemoStroke::FromLine({true, {{0.5f, 0.5f}}}, style).FramePositions(0.016f).size(), 1u);
  style.Speed = 0.0f;  // clamped: the trace still ends
  EXPECT_GT(DemoStroke::FromLine({false, {{0, 0}, {1, 1}}}, style).FramePositions(0.0f).size(), 2u);
}

// Every shipped shape, drawn by a sure and by an average hand, is accepted when it is the one
// asked for; drawn when another one is asked, it is mostly refused.
TEST(DemoStrokeTest, StrokesOfEveryShapeAreAcceptedWhenAskedAndMostlyRefusedOtherwise) {
  const GestureTemplatesAsset templates = Shipped();
  const GestureJudge judge(templates.ToEntries());
  GestureRecognizer::Recognizer recognizer;
  Engine::Random::InitState(7);
  constexpr int kStrokes = 20;
  int wrongAccepted = 0;
  int wrongTried = 0;
  for (const auto& gesture : templates.gestures) {
    for (float skill : {1.0f, 0.5f}) {
      int accepted = 0;
      for (int i = 0; i < kStrokes; ++i) {
        const auto& line =
            gesture.templates[static_cast<size_t>(i) % gesture.templates.size()].lines.front();
        const auto style = DemoStroke::RandomStyle({360.0f, 400.0f}, 320.0f, skill);
        const auto frames = DemoStroke::FromLine(line, style).FramePositions(1.0f / 60.0f);
        if (judge.Judge(recognizer, AsStroke(frames), {gesture.type}).Accepted) ++accepted;
        // The same stroke when the stone asks for the next shape of the catalogue.
        const auto& other =
            templates.gestures[(static_cast<size_t>(i) + 1 +
                                static_cast<size_t>(&gesture - templates.gestures.data())) %
                               templates.gestures.size()];
        if (other.type == gesture.type) continue;
        ++wrongTried;
        if (judge.Judge(recognizer, AsStroke(frames), {other.type}).Accepted) ++wrongAccepted;
      }
      EXPECT_GE(accepted, skill == 1.0f ? kStrokes - 1 : kStrokes - 3)
          << Engine::EnumToName(gesture.type).value_or("?") << " at skill " << skill;
    }
  }
  EXPECT_LE(wrongAccepted * 10, wrongTried) << wrongAccepted << " of " << wrongTried;
}

}  // namespace
