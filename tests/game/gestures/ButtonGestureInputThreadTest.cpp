// Strokes that overlap on the drawing zone: a stroke released while the previous one is still being
// recognized on its worker. Each must be judged against the types accepted when it ended, although
// the recognizer's template list is reloaded for the next stroke at once; run under the thread
// sanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/gestures/CaptureScene.h"

namespace {

using CaptureTest::eType;

// Many copies of one type's template make a recognition last long enough for the next stroke
// to be drawn and released while it runs.
std::vector<eType> Many(eType type) { return std::vector<eType>(20000, type); }

class ButtonGestureInputThreadTest : public CaptureTest::CaptureScene {};

TEST_F(ButtonGestureInputThreadTest, OverlappingStrokesAreEachJudgedWithTheirOwnTypes) {
  CaptureTest::FakeMiniGame& game = AddMiniGame(Many(eType::LineH));
  Draw(CaptureTest::Bar());
  game.accepted = Many(eType::V_Down);
  Draw({{260.0f, 740.0f}, {360.0f, 540.0f}, {460.0f, 740.0f}});  // a quick vee
  game.accepted = {eType::LineV};
  Draw({{360.0f, 740.0f}, {360.0f, 640.0f}, {360.0f, 540.0f}});  // a quick post
  // The first recognition was still running when the later strokes reloaded the templates.
  ASSERT_EQ(std::count(verdicts.begin(), verdicts.end(), eType::LineH), 0) << "no overlap";

  ASSERT_TRUE(WaitForVerdicts(3));
  std::vector<eType> judged = verdicts;
  std::sort(judged.begin(), judged.end());
  EXPECT_EQ(judged, (std::vector<eType>{eType::LineH, eType::LineV, eType::V_Down}));
  EXPECT_EQ(game.asked, 3);
  // The list left in the recognizer is the last stroke's.
  EXPECT_EQ(capture->recognizer().patterns.size(), 1u);
}

}  // namespace
