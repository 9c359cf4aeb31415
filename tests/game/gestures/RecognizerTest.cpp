// The recognizer's behaviour on the cases that catch real faults: normalization corners, line
// directions and orders, closed lines, ties, empty lists and bad input.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "game/gestures/recognizer/GestureNormalizer.h"
#include "game/gestures/recognizer/LinePermutations.h"
#include "game/gestures/recognizer/RecognitionResult.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "game/gestures/recognizer/Score.h"
#include "tests/game/support/GestureBuilders.h"

namespace {

using namespace GestureRecognizer;
using GestureTest::Gesture;
using GestureTest::Line;
using GestureTest::Pattern;
using GestureTest::Points;
using GestureTest::Reversed;
using GestureTest::Stroke;

// An L drawn down then right: no symmetry, so a wrong direction or start shows.
const Points kEll{{0, 100}, {0, 50}, {0, 0}, {40, 0}, {80, 0}};
// The corners run counter-clockwise with y pointing up, and the first is not repeated. The side
// back to the start exists only when the line is marked closed.
const Points kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// One thread is the default because it makes ties predictable: the earlier template in the list
// wins.
Recognizer With(std::vector<GesturePatternPtr> patterns, int threads = 1) {
  Recognizer recognizer;
  recognizer.patterns = std::move(patterns);
  recognizer.numberOfThreads = threads;
  return recognizer;
}

// With a single template in the list, the score belongs to that template, or is 0 if it was not
// matched.
float ScoreOf(const Points& drawn, const GesturePatternPtr& pattern) {
  return With({pattern}).Recognize(Stroke(drawn), true).score.score();
}

// Position counts four times as much as curvature or angle, and each part falls from 1 at distance
// 0 to 0 at distance 50. A position distance of 25 gives half of its part: (4 * 0.5 + 1 + 1) / 6 =
// 4/6. Larger distances stop at 0 instead of going negative.
TEST(ScoreTest, ScoreFollowsTheWeightedDistances) {
  struct Case {
    Score distances;
    float expected;
  } cases[] = {
      {Score(0, 0, 0), 1.0f},          {Score(25, 0, 0), (4.0f * 0.5f + 1.0f + 1.0f) / 6.0f},
      {Score(0, 50, 50), 4.0f / 6.0f}, {Score(50, 0, 0), 2.0f / 6.0f},
      {Score(200, 200, 200), 0.0f},    {Score::MaxDistance, 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.distances.score(), c.expected);
  Score s(1, 2, 3);
  s.InitMax();
  EXPECT_EQ(s.positionDistance, std::numeric_limits<float>::max());
  EXPECT_EQ(s.score(), 0.0f);
  // Ordered by score only: different distances with the same score are neither > nor <.
  EXPECT_FALSE(Score(0, 50, 0) > Score(0, 0, 50));
  // Each side loses one part of weight 1 and scores 5/6, so >= holds although the distances
  // differ.
  EXPECT_TRUE(Score(0, 50, 0) >= Score(0, 0, 50));
  // Greater means better here: the smaller distance makes the greater Score.
  EXPECT_TRUE(Score(1, 0, 0) > Score(2, 0, 0));
}

// A caller cannot tell a match from the score alone, since Empty reads as perfect. The template
// pointer has to be tested for null.
TEST(RecognitionResultTest, EmptyHasNoTemplateButReadsScoreOne) {
  EXPECT_EQ(RecognitionResult::Empty.gesture, nullptr);
  EXPECT_EQ(RecognitionResult::Empty.score.score(), 1.0f);
  EXPECT_EQ(RecognitionResult::Empty.recognitionTime, 0.0f);
  // A fresh result is a failed one, never a perfect one.
  EXPECT_EQ(RecognitionResult().score.score(), 0.0f);
}

// The longer side sets the scale for both axes. A width of 200 becomes 1, and the height of 0 is
// centred at 0.5.
TEST(NormalizerTest, HorizontalLineLiesOnTheMiddleOfTheUnitSquare) {
  const GestureData normalized =
      GestureNormalizer::NormalizeData(Stroke({{100, 300}, {300, 300}}), true);
  ASSERT_EQ(normalized.lines.size(), 1u);
  const Points& points = normalized.lines[0].points;
  // Resampling makes 100 equal steps, and with the start point that is 101 points.
  ASSERT_EQ(points.size(), 101u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].y, 0.5f);
    EXPECT_EQ(points[i].x, static_cast<float>(i) / 100.0f);
  }
}

TEST(NormalizerTest, TapAndLinesWithoutLengthResampleToTheirEnds) {
  // A tap lands on the square's corner.
  const GestureData tap = GestureNormalizer::NormalizeData(Stroke({{250, 40}}), true);
  // A tap has neither width nor height nor length, so scaling and resampling both meet a zero
  // divisor and still have to give finite points.
  ASSERT_EQ(tap.lines[0].points.size(), 101u);
  for (const Engine::Vector2& p : tap.lines[0].points) EXPECT_EQ(p, Engine::Vector2(0, 0));
  // Without scaling, a line whose points are all equal keeps that point everywhere.
  const Points still = GestureNormalizer::NormalizeDistribution({{7, 9}, {7, 9}, {7, 9}});
  ASSERT_EQ(still.size(), 101u);
  for (const Engine::Vector2& p : still) EXPECT_EQ(p, Engine::Vector2(7, 9));
}

TEST(NormalizerTest, ClosedLineGetsItsClosingPointAndAspectIsKept) {
  GestureData closed = GestureNormalizer::NormalizeClosedLines(Gesture({Line(kSquare, true)}));
  ASSERT_EQ(closed.lines[0].points.size(), 5u);
  EXPECT_FLOAT_EQ(closed.lines[0].points[4].x, 0.0f);
  // The closing point stops at 99 hundredths of the way from the last corner back to the first, so
  // it does not repeat the first point. From (0, 100) towards (0, 0) that is y = 1.
  EXPECT_FLOAT_EQ(closed.lines[0].points[4].y, 100.0f - 99.0f);
  EXPECT_TRUE(closed.lines[0].closedLine);
  // A 200 x 100 box: x spans the square, y is centred in it.
  const GestureData scaled = GestureNormalizer::NormalizeScale(Stroke({{0, 0}, {200, 100}}));
  // Both axes are divided by 200, so the height becomes 0.5 and leaves a margin of 0.25 below and
  // above.
  EXPECT_EQ(scaled.lines[0].points[0], Engine::Vector2(0.0f, 0.25f));
  EXPECT_EQ(scaled.lines[0].points[1], Engine::Vector2(1.0f, 0.75f));
}

// Drawing and template pass through the same normalization, so the distances must be exactly zero,
// not just small.
TEST(RecognizerTest, LineIdenticalToTheTemplateScoresOne) {
  const RecognitionResult result =
      With({Pattern("ell", Stroke(kEll))}).Recognize(Stroke(kEll), true);
  ASSERT_NE(result.gesture, nullptr);
  EXPECT_EQ(result.score.positionDistance, 0.0f);
  EXPECT_EQ(result.score.curvatureDistance, 0.0f);
  EXPECT_EQ(result.score.angleDistance, 0.0f);
  EXPECT_EQ(result.score.score(), 1.0f);
  EXPECT_GE(result.recognitionTime, 0.0f);
}

TEST(RecognizerTest, ReversedDrawingMatchesOnlyWhenDirectionsAreFree) {
  const Points backwards = Reversed(kEll);
  const float strict =
      ScoreOf(backwards, Pattern("ell", Stroke(kEll), /*useLinesDirections=*/true));
  const float free = ScoreOf(backwards, Pattern("ell", Stroke(kEll), /*useLinesDirections=*/false));
  const float forward = ScoreOf(kEll, Pattern("ell", Stroke(kEll), true));
  EXPECT_LT(strict, 0.7f);
  // The reversed line is resampled from its other end, where rounding can differ slightly, hence a
  // tolerance instead of equality.
  EXPECT_NEAR(free, forward, 1e-4f);
}

TEST(RecognizerTest, ClosedTemplateMatchesFromAnyStartOpenOnlyFromItsOwn) {
  const auto closed = Pattern("square", Gesture({Line(kSquare, true)}), true);
  // Same corners without the closing side, so this template has three sides while the drawings
  // below have four. Start corner 0 is therefore left without an expectation for it.
  const auto open = Pattern("square", Gesture({Line(kSquare, false)}), true);
  // The square traced counter-clockwise from each corner and from the middle of an edge.
  const Points loop{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  for (int start = 0; start < 4; ++start) {
    Points drawn;
    // The modulo of 4 wraps past the repeated fifth point. Start 2 visits corners 2, 3, 0, 1 and 2
    // again, so each drawing ends where it began.
    for (int k = 0; k <= 4; ++k) drawn.push_back(loop[static_cast<std::size_t>((start + k) % 4)]);
    EXPECT_GT(ScoreOf(drawn, closed), 0.95f) << "start corner " << start;
    if (start != 0) {
      EXPECT_LT(ScoreOf(drawn, open), 0.8f) << "start corner " << start;
    }
  }
  // This start lies halfway along a side, where the template has no corner, so trying the
  // template's own corners as starts would not be enough.
  const Points fromEdge{{100, 50}, {100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 50}};
  EXPECT_GT(ScoreOf(fromEdge, closed), 0.95f);
  // Clockwise against a counter-clockwise template: only with directions free.
  const Points clockwise = Reversed(loop);
  EXPECT_LT(ScoreOf(clockwise, closed), 0.8f);
  EXPECT_GT(ScoreOf(clockwise, Pattern("square", Gesture({Line(kSquare, true)}), false)), 0.95f);
}

TEST(RecognizerTest, TwoLineTemplateMatchesEitherOrderUnlessOrderIsFixed) {
  const Points bar{{0, 50}, {100, 50}};
  const Points post{{50, 0}, {50, 100}};
  const GestureData plus = Gesture({Line(bar), Line(post)});
  const GestureData swapped = Gesture({Line(post), Line(bar)});
  for (bool fixedOrder : {false, true}) {
    // Directions are left free in both rounds, so the order of the lines is the one thing that
    // changes.
    Recognizer recognizer = With({Pattern("plus", plus, false, fixedOrder)});
    const float inOrder = recognizer.Recognize(plus, true).score.score();
    const float outOfOrder = recognizer.Recognize(swapped, true).score.score();
    EXPECT_EQ(inOrder, 1.0f);
    if (fixedOrder) {
      EXPECT_LT(outOfOrder, 0.8f);
    } else {
      // Trying the other order pairs bar with bar and post with post again, so the score is
      // exactly that of the untouched order.
      EXPECT_EQ(outOfOrder, inOrder);
    }
  }
  // A one-line drawing never matches a two-line template.
  EXPECT_EQ(With({Pattern("plus", plus)}).Recognize(Stroke(bar), true).gesture, nullptr);
}

TEST(RecognizerTest, NoMatchingTemplateGivesNullAndScoreZero) {
  // Each list fails for its own reason: nothing to search, a different line count, a null entry, a
  // line without points, and a template without lines.
  const std::vector<std::vector<GesturePatternPtr>> lists{
      {},
      {Pattern("two", Gesture({Line(kEll), Line(kSquare)}))},
      {nullptr},
      {Pattern("empty line", Gesture({Line({})}))},
      {Pattern("no lines", GestureData{})},
  };
  for (const auto& list : lists) {
    const RecognitionResult result = With(list).Recognize(Stroke(kEll), true);
    EXPECT_EQ(result.gesture, nullptr);
    EXPECT_EQ(result.score.score(), 0.0f);
    // The distances stay at their maximum, so a failed result cannot be mistaken for a perfect one
    // by its distances either.
    EXPECT_EQ(result.score.positionDistance, Score::MaxDistance.positionDistance);
  }
}

// A later template replaces the best one only with a strictly higher score. Swapping the list
// shows that the position decides, not the id.
TEST(RecognizerTest, EqualScoresInOneThreadKeepTheEarlierTemplate) {
  const auto first = Pattern("first", Stroke(kEll));
  const auto second = Pattern("second", Stroke(kEll));
  EXPECT_EQ(With({first, second}).Recognize(Stroke(kEll), true).gesture, first);
  EXPECT_EQ(With({second, first}).Recognize(Stroke(kEll), true).gesture, second);
  // A scaled copy normalizes to the same lines: still a tie, still the earlier one.
  Points big;
  for (const Engine::Vector2& p : kEll) big.push_back(p * 4.0f);
  const auto scaled = Pattern("scaled", Stroke(big));
  // This stroke differs from both templates, so the tie happens below a perfect score. The factor
  // 4 is a power of two and multiplies floats exactly, so both templates normalize to the same
  // values.
  const Points drawn{{0, 90}, {5, 0}, {90, 10}};
  EXPECT_EQ(With({scaled, first}).Recognize(Stroke(drawn), true).gesture, scaled);
}

// The best template stands last in the list, so a search that stopped early or did not start for 0
// or -3 threads would give another result.
TEST(RecognizerTest, ThreadCountBelowOneSearchesLikeOne) {
  const std::vector<GesturePatternPtr> list{Pattern("square", Gesture({Line(kSquare, true)})),
                                            Pattern("ell", Stroke(kEll))};
  const RecognitionResult one = With(list, 1).Recognize(Stroke(kEll), true);
  for (int threads : {0, -3}) {
    const RecognitionResult r = With(list, threads).Recognize(Stroke(kEll), true);
    EXPECT_EQ(r.gesture, one.gesture);
    EXPECT_EQ(r.score.score(), one.score.score());
  }
}

TEST(RecognizerTest, BadInputIsRejectedCleanlyAndQuickly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float huge = std::numeric_limits<float>::max();
  // In the extent case each coordinate is finite, but the width from -huge to huge overflows.
  // Eleven lines would have 11! = 39,916,800 orders to try.
  struct Case {
    const char* name;
    GestureData drawn;
  } cases[] = {
      {"no lines", GestureData{}},
      {"empty line", Gesture({Line({})})},
      {"empty second line", Gesture({Line(kEll), Line({})})},
      {"NaN", Stroke({{0, 0}, {nan, 5}, {10, 10}})},
      {"infinity", Stroke({{0, 0}, {inf, 5}})},
      {"minus infinity", Stroke({{-inf, 0}, {4, 5}})},
      {"extent beyond float", Stroke({{-huge, 0}, {huge, 1}, {0, huge}})},
      {"eleven lines", GestureData{std::vector<GestureLine>(11, Line(kEll))}},
  };
  Recognizer recognizer =
      With({Pattern("ell", Stroke(kEll)), Pattern("square", Gesture({Line(kSquare, true)}))});
  // One recognizer takes all the cases in turn and is used again for the valid strokes below, so a
  // refused stroke must leave nothing behind that spoils the next.
  for (const Case& c : cases) {
    const RecognitionResult result = recognizer.Recognize(c.drawn, true);
    EXPECT_EQ(result.gesture, nullptr) << c.name;
    EXPECT_EQ(result.score.score(), 0.0f) << c.name;
  }
  // Degenerate but valid strokes are recognized as what they are.
  const RecognitionResult tap = recognizer.Recognize(Stroke({{5, 5}}), true);
  const RecognitionResult still = recognizer.Recognize(Stroke(Points(50, {3, 3})), true);
  EXPECT_EQ(tap.score.score(), still.score.score());
  EXPECT_NE(tap.gesture, nullptr);
  Points far;
  // Coordinates reach 1e32, which fits in a float while its square does not. The score must still
  // be exactly 1.
  for (const Engine::Vector2& p : kEll) far.push_back(p * 1e30f);
  EXPECT_EQ(recognizer.Recognize(Stroke(far), true).score.score(), 1.0f);

  // A 100,000-point stroke costs time linear in its points.
  Points longStroke;
  // The angle grows to 40 radians, a little over six turns of radius 100, while the circle drifts
  // up by 5 in all.
  for (int i = 0; i < 100000; ++i) {
    const float t = static_cast<float>(i) / 100000.0f;
    longStroke.emplace_back(std::cos(t * 40.0f) * 100.0f, std::sin(t * 40.0f) * 100.0f + t * 5.0f);
  }
  // The steady clock is not moved by changes to the system time. Five seconds leave room for slow
  // builds, while work quadratic in the points would take 10 billion steps.
  const auto started = std::chrono::steady_clock::now();
  const RecognitionResult result = recognizer.Recognize(Stroke(longStroke), true);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 5.0);
  EXPECT_NE(result.gesture, nullptr);
}

TEST(LinePermutationsTest, OrdersComeInRecursiveSwapOrder) {
  std::vector<std::vector<int>> seen;
  LinePermutations::ForEach(3, [&](const std::vector<int>& order) { seen.push_back(order); });
  // The order is not the sorted one: each later item is swapped into the first place and the rest
  // is permuted. Swapping 0 and 2 gives {2, 1, 0}, so that comes before {2, 0, 1}.
  const std::vector<std::vector<int>> expected{{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                               {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};
  EXPECT_EQ(seen, expected);
  int count = 0;
  LinePermutations::ForEach(6, [&](const std::vector<int>&) { ++count; });
  EXPECT_EQ(count, 720);
}

}  // namespace
