// The multi-line drawing area: how many lines it keeps, how its trails follow the lines, and how
// it retries recognition with fewer lines until something scores well enough.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/gestures/recognizer/DrawDetector.h"
#include "tests/game/support/GestureBuilders.h"

namespace {

using namespace GestureRecognizer;
using GestureTest::Points;

// Plays one stroke through the three drag calls: the first point begins it, the last one ends it,
// and those between are drags, so a two-point stroke makes no OnDrag call. The list must not be
// empty, because front() and back() are read unchecked.
void Draw(DrawDetector& detector, const Points& points) {
  detector.OnBeginDrag(points.front());
  for (std::size_t i = 1; i + 1 < points.size(); ++i) detector.OnDrag(points[i]);
  detector.OnEndDrag(points.back());
}

// Calls Update in a tight loop until recognition has finished, so the results are in when the test
// checks them. It returns at once when nothing is running.
void Settle(DrawDetector& detector) {
  while (detector.IsRecognizing()) detector.Update();
}

// Bar and post cross at (150, 150). Drawn together they make a plus, which must not match the bar
// template, while the bar alone does.
const Points kBar{{100, 150}, {200, 150}};
const Points kPost{{150, 100}, {150, 200}};

struct Fixture {
  DrawDetector detector;
  std::vector<std::string> seen;  // template id of each raised result, "" for Empty

  explicit Fixture(std::vector<GesturePatternPtr> patterns) {
    detector.recognizer = std::make_shared<Recognizer>();
    detector.recognizer->patterns = std::move(patterns);
    detector.SetMaxLines(3);
    // The callback keeps the address of this fixture, so a Fixture has to stay where it was built;
    // a copy would still write to the first one's list.
    detector.OnRecognize = [this](const RecognitionResult& r) {
      seen.push_back(r.gesture ? r.gesture->id : "");
    };
  }
};

TEST(DrawDetectorTest, LineLimitsAreClampedAndValidated) {
  DrawDetector detector;
  detector.SetMinLines(0);
  EXPECT_EQ(detector.MinLines(), 1);
  detector.SetMaxLines(50);
  EXPECT_EQ(detector.MaxLines(), 10);
  // When the limits contradict each other the minimum wins: after OnValidate, 4 and 2 leave a
  // maximum of 4.
  detector.SetMinLines(4);
  detector.SetMaxLines(2);
  detector.OnValidate();
  EXPECT_EQ(detector.MaxLines(), 4);
}

TEST(DrawDetectorTest, OldLinesMakeRoomByStrategy) {
  for (auto strategy :
       {DrawDetector::RemoveStrategy::RemoveOld, DrawDetector::RemoveStrategy::ClearAll}) {
    DrawDetector detector;
    detector.SetMaxLines(2);
    detector.removeStrategy = strategy;
    Draw(detector, kBar);
    Draw(detector, kPost);
    // The third stroke exceeds the limit of two. RemoveOld drops only the bar, leaving the post
    // and this stroke; ClearAll drops both earlier lines. The second (1, 1) is the repeated
    // position.
    Draw(detector, {{1, 1}, {1, 1}, {2, 2}});
    if (strategy == DrawDetector::RemoveStrategy::RemoveOld) {
      ASSERT_EQ(detector.data.lines.size(), 2u);
      EXPECT_EQ(detector.data.lines[0].points, kPost);
    } else {
      ASSERT_EQ(detector.data.lines.size(), 1u);
    }
    // Repeated drag positions are dropped; the final position is always kept.
    EXPECT_EQ(detector.data.lines.back().points, (Points{{1, 1}, {2, 2}}));
    // Ending again at the same place still appends the point, giving three.
    detector.OnEndDrag({2, 2});
    EXPECT_EQ(detector.data.lines.back().points.size(), 3u);
  }
}

TEST(DrawDetectorTest, TrailsFollowTheLinesInAreaFractions) {
  DrawDetector detector;
  // The area is a corner and a size, so x runs from 100 to 300 and y from 100 to 200. The point
  // (400, 50) would be (1.5, -0.5) as a fraction and is clamped to (1, 0).
  detector.area = {{100, 100}, {200, 100}};
  detector.screenToLocal = [](Engine::Vector2 p) { return p; };
  Draw(detector, {{100, 150}, {300, 150}, {400, 50}});
  ASSERT_EQ(detector.lines.size(), 1u);
  EXPECT_EQ(detector.lines[0].points, (Points{{0, 0.5f}, {1, 0.5f}, {1, 0}}));
  EXPECT_TRUE(detector.lines[0].dirty);
  Draw(detector, {{200, 200}, {200, 100}});
  ASSERT_EQ(detector.lines.size(), 2u);
  detector.ClearLines();
  EXPECT_EQ(detector.lines.size(), 2u);  // trails are kept, emptied
  EXPECT_TRUE(detector.lines[1].points.empty());
}

TEST(DrawDetectorTest, RetriesWithFewerLinesUntilAccepted) {
  Fixture f({GestureTest::Pattern("bar", GestureTest::Stroke(kBar))});
  Draw(f.detector, kPost);
  Settle(f.detector);
  Draw(f.detector, kBar);
  Settle(f.detector);
  // The vertical line alone misses; then two lines miss, one line (the bar) matches.
  EXPECT_EQ(f.seen, (std::vector<std::string>{"", "", "bar"}));
  // The match used the bar alone, yet the post is still stored, since clearNotRecognizedLines was
  // not set.
  EXPECT_EQ(f.detector.data.lines.size(), 2u);

  Fixture clearing({GestureTest::Pattern("bar", GestureTest::Stroke(kBar))});
  clearing.detector.clearNotRecognizedLines = true;
  Draw(clearing.detector, kPost);
  Draw(clearing.detector, kBar);
  Settle(clearing.detector);
  // With the flag set, the post that had to be left out for the match is removed from the stored
  // lines as well.
  ASSERT_EQ(clearing.detector.data.lines.size(), 1u);
  EXPECT_EQ(clearing.detector.data.lines[0].points, kBar);
}

TEST(DrawDetectorTest, AcceptsAScoreEqualToTheThreshold) {
  Fixture f({GestureTest::Pattern("vee", GestureTest::Stroke({{0, 100}, {50, 0}, {100, 100}}))});
  const Points drawn{{0, 90}, {45, 5}, {60, 30}, {100, 95}};
  // The threshold comes from the recognizer itself, so the equality holds to the last bit and no
  // score is written into the test.
  const float score =
      f.detector.recognizer->Recognize(GestureTest::Stroke(drawn), true).score.score();
  f.detector.scoreToAccept = score;
  Draw(f.detector, drawn);
  Settle(f.detector);
  EXPECT_EQ(f.seen, (std::vector<std::string>{"vee"}));
  f.detector.scoreToAccept = std::nextafter(score, 1.0f);
  // With one line allowed, the second stroke replaces the first and is compared alone against a
  // threshold one float step above its score.
  f.detector.SetMaxLines(1);
  Draw(f.detector, drawn);
  Settle(f.detector);
  EXPECT_EQ(f.seen.back(), "");
}

TEST(DrawDetectorTest, FixedAreaComparesInTheAreaFrame) {
  // The template lies in the area's lower half; a bar drawn in the upper half only matches when
  // the comparison is made in the area's frame without scaling.
  Fixture f({GestureTest::Pattern("low bar", GestureTest::Stroke({{0.1f, 0.25f}, {0.9f, 0.25f}}))});
  f.detector.area = {{0, 0}, {400, 400}};
  f.detector.fixedArea = true;
  f.detector.SetMaxLines(1);
  // Divided by the area's 400 units this bar runs from (0.1, 0.25) to (0.9, 0.25), exactly the
  // template. The next one lies at 0.75 and misses.
  Draw(f.detector, {{40, 100}, {360, 100}});
  Settle(f.detector);
  Draw(f.detector, {{40, 300}, {360, 300}});
  Settle(f.detector);
  EXPECT_EQ(f.seen, (std::vector<std::string>{"low bar", ""}));
}

// Without a recognizer a stroke can still be drawn to its end, but no recognition starts and no
// result is raised, not even an empty one.
TEST(DrawDetectorTest, MissingRecognizerIsSkipped) {
  DrawDetector detector;
  int raised = 0;
  detector.OnRecognize = [&](const RecognitionResult&) { ++raised; };
  Draw(detector, kBar);
  EXPECT_FALSE(detector.IsRecognizing());
  EXPECT_EQ(raised, 0);
}

}  // namespace
