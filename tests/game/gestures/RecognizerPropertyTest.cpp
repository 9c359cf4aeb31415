// The game's recognizer against the plain reference on a large seeded corpus of strokes and
// templates: results must be bit-identical, including the template chosen on ties. Also checks
// that the template cache follows every change to templates and lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/gestures/recognizer/GestureNormalizer.h"
#include "game/gestures/recognizer/LineComparer.h"
#include "game/gestures/recognizer/PreparedLine.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "tests/game/support/GestureBuilders.h"
#include "tests/game/support/ReferenceRecognizer.h"

namespace {

using namespace GestureRecognizer;
using GestureTest::Points;

// Generates strokes and templates of every awkward kind the recognizer must survive.
class Corpus {
 public:
  // All draws share this one engine, so adding, removing or reordering a draw changes every later
  // stroke and case of the same corpus.
  explicit Corpus(uint32_t seed) : m_Random(seed) {}

  // Both bounds are inclusive and lo must not exceed hi, so an index into n items is drawn as
  // Int(0, n - 1).
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_Random); }
  float Float(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(m_Random);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(m_Random); }

  // The kind is drawn once for the whole line. Kinds 4 to 9 share the default branch, so about six
  // lines in ten are plain random walks.
  Points LinePoints(float scale) {
    // The nine counts run from a tap to more points than the 101 of a normalized line. The bounds
    // of the draw below must follow the length of this table.
    static const int kCounts[] = {1, 2, 3, 4, 7, 12, 25, 60, 140};
    const int count = kCounts[Int(0, 8)];
    Points points;
    const int kind = Int(0, 9);
    Engine::Vector2 p(Float(-1, 1) * scale, Float(-1, 1) * scale);
    for (int i = 0; i < count; ++i) {
      switch (kind) {
        case 0:  // all points equal
          break;
        case 1:  // straight, evenly spaced
          // This replaces the random start point: x grows by scale at each step and y stays at
          // half of it, giving a horizontal line.
          p = Engine::Vector2(static_cast<float>(i) * scale, 0.5f * scale);
          break;
        case 2: {  // loop
          // The fraction i / count never reaches 1, so the loop stops one step short of its start.
          // Four points lie at 0, 90, 180 and 270 degrees, and the last side is left open.
          const float a = static_cast<float>(i) / static_cast<float>(count) * 6.2831853f;
          p = Engine::Vector2(std::cos(a) * scale, std::sin(a) * scale);
          break;
        }
        case 3:  // a few repeated points in a random walk
          // About half of the steps leave p where it was, so the same point is pushed again and
          // the line gains segments of zero length.
          if (Chance(0.5)) p += Engine::Vector2(Float(-1, 1), Float(-1, 1)) * scale;
          break;
        default:
          p += Engine::Vector2(Float(-1, 1), Float(-1, 1)) * scale;
      }
      points.push_back(p);
    }
    return points;
  }

  // Three draws in ten give the fixed scales, the rest an ordinary size. The square of 1e30
  // overflows a float and the square of 1e-30 underflows to zero, so squared lengths are put to
  // the test at both ends.
  float Scale() {
    switch (Int(0, 9)) {
      case 0:
        return 1e30f;
      case 1:
        return 1e-30f;
      case 2:
        return 1.0f;
      default:
        return Float(10, 500);
    }
  }

  // About three lines in ten are marked closed, whatever the shape of their points.
  GestureData Gesture(int lines, float scale) {
    GestureData data;
    for (int i = 0; i < lines; ++i)
      data.lines.push_back(GestureTest::Line(LinePoints(scale), Chance(0.3)));
    return data;
  }

  int LineCount() { return Chance(0.75) ? 1 : Int(2, 3); }

  // Rarely, a stroke the recognizer must refuse: non-finite or beyond the float range.
  void Spoil(GestureData& data) {
    // An empty gesture or an empty first line is left alone, as there is no point to change and
    // the index draw below would get the bounds 0 and -1.
    if (!Chance(0.05) || data.lines.empty() || data.lines[0].points.empty()) return;
    const float values[] = {
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()};
    Points& points = data.lines[0].points;
    points[static_cast<std::size_t>(Int(0, static_cast<int>(points.size()) - 1))].x =
        values[Int(0, 3)];
    // The largest float alone still leaves a finite width. With a second point at its negative,
    // the width overflows to infinity although both coordinates are finite.
    if (Chance(0.3)) points.push_back({-std::numeric_limits<float>::max(), 0});
  }

  std::mt19937& Random() { return m_Random; }

 private:
  std::mt19937 m_Random;
};

// NaN is unequal to itself, so two NaN distances need the second test to count as the same. Zero
// and minus zero also pass as equal.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void ExpectSame(const RecognitionResult& game, const ReferenceRecognizer::Result& ref,
                bool exactTemplate, const std::string& where) {
  EXPECT_TRUE(SameFloat(game.score.score(), ReferenceRecognizer::ScoreOf(ref.score))) << where;
  // The score has been compared by now. Two different templates can reach one score through
  // different distances, so the distances are compared only when both sides chose the same
  // template.
  if (game.gesture != ref.gesture && !exactTemplate) return;  // a tie between two workers
  EXPECT_EQ(game.gesture, ref.gesture) << where;
  EXPECT_TRUE(SameFloat(game.score.positionDistance, ref.score.position)) << where;
  EXPECT_TRUE(SameFloat(game.score.curvatureDistance, ref.score.curvature)) << where;
  EXPECT_TRUE(SameFloat(game.score.angleDistance, ref.score.angle)) << where;
}

// Each case draws a stroke, a template list and the search settings, then runs the same recognizer
// twice: first with nothing prepared, then with what the first run left in its cache.
TEST(RecognizerPropertyTest, GameRecognizerIsBitIdenticalToTheReference) {
  Corpus corpus(20240611u);
  int matched = 0;
  for (int c = 0; c < 800; ++c) {
    const int lines = corpus.LineCount();
    const float scale = corpus.Scale();
    GestureData drawn = corpus.Gesture(lines, scale);
    corpus.Spoil(drawn);

    std::vector<GesturePatternPtr> patterns;
    const int count = corpus.Int(0, 7);
    for (int t = 0; t < count; ++t) {
      std::shared_ptr<GesturePattern> pattern;
      // About one entry in five repeats a pointer already in the list, which makes certain ties.
      // The check for an empty list keeps the index draw from getting an upper bound of -1.
      if (corpus.Chance(0.2) && !patterns.empty()) {
        patterns.push_back(patterns[static_cast<std::size_t>(
            corpus.Int(0, static_cast<int>(patterns.size()) - 1))]);
        continue;
      }
      pattern = std::make_shared<GesturePattern>();
      pattern->id = "t" + std::to_string(t);
      // Most templates get the drawing's line count, since a different count cannot match. Some
      // are copies of the drawing itself, made after Spoil, so bad values can reach the templates
      // too.
      const int patternLines = corpus.Chance(0.7) ? lines : corpus.LineCount();
      // Closed lines cost the reference 101 rotations each: keep them to short lists.
      pattern->gesture = corpus.Chance(0.25) ? drawn : corpus.Gesture(patternLines, corpus.Scale());
      // A line drawn as closed with chance 0.3 stays closed with chance 0.3, which leaves about 9
      // in 100 closed in generated templates of several lines.
      if (patternLines > 1) {
        for (GestureLine& l : pattern->gesture.lines)
          l.closedLine = l.closedLine && corpus.Chance(0.3);
      }
      pattern->useLinesOrder = corpus.Chance(0.5);
      pattern->useLinesDirections = corpus.Chance(0.5);
      patterns.push_back(pattern);
    }
    const bool normalizeScale = corpus.Chance(0.85);
    // With one thread, a tie goes to the earlier template and the choice can be checked. With two
    // to four, a tie between workers may end either way, so ExpectSame gets exactTemplate as
    // false.
    const int threads = corpus.Chance(0.6) ? 1 : corpus.Int(2, 4);

    Recognizer recognizer;
    recognizer.patterns = patterns;
    recognizer.numberOfThreads = threads;
    const std::string where = "case " + std::to_string(c);
    const RecognitionResult game = recognizer.Recognize(drawn, normalizeScale);
    const ReferenceRecognizer::Result ref =
        ReferenceRecognizer::Recognize(drawn, patterns, normalizeScale, threads);
    ExpectSame(game, ref, threads == 1, where);
    // Again with every template prepared already: the cache must not change a bit.
    ExpectSame(recognizer.Recognize(drawn, normalizeScale), ref, threads == 1, where + " (cached)");
    if (game.gesture) ++matched;
  }
  // The corpus must exercise real matches, not only rejections.
  EXPECT_GT(matched, 300);
}

// A list of one template leaves no tie and no competitor, so the distances of weak matches are
// compared as well, which in a longer list would lose to a better template.
TEST(RecognizerPropertyTest, EveryTemplateScoresAsInTheReference) {
  Corpus corpus(7u);
  for (int c = 0; c < 250; ++c) {
    const GestureData drawn = corpus.Gesture(1, corpus.Scale());
    auto pattern = std::make_shared<GesturePattern>();
    pattern->gesture = corpus.Gesture(1, corpus.Scale());
    pattern->useLinesDirections = corpus.Chance(0.5);
    for (bool normalizeScale : {true, false}) {
      // A new recognizer for each scale mode starts with an empty cache, so neither mode can reuse
      // what the other prepared.
      Recognizer recognizer;
      recognizer.patterns = {pattern};
      const RecognitionResult game = recognizer.Recognize(drawn, normalizeScale);
      const ReferenceRecognizer::Triple ref =
          ReferenceRecognizer::ScoreAgainst(drawn, *pattern, normalizeScale);
      // A template has to score above zero to be returned. At zero the recognizer reports no
      // template at all, so the distances are not compared.
      if (ReferenceRecognizer::ScoreOf(ref) > 0.0f) {
        ASSERT_EQ(game.gesture, pattern) << c;
        EXPECT_EQ(game.score.positionDistance, ref.position) << c;
        EXPECT_EQ(game.score.curvatureDistance, ref.curvature) << c;
        EXPECT_EQ(game.score.angleDistance, ref.angle) << c;
      } else {
        EXPECT_EQ(game.gesture, nullptr) << c;
      }
    }
  }
}

// The comparison is exact, with no tolerance and no allowance for NaN, so the strokes are used
// without Spoil.
TEST(RecognizerPropertyTest, PortableLoopComparisonEqualsTheVectorisedOne) {
  Corpus corpus(99u);
  for (int c = 0; c < 200; ++c) {
    const GestureData drawn = GestureNormalizer::NormalizeData(corpus.Gesture(1, 100.0f), true);
    GestureData loop = corpus.Gesture(1, 100.0f);
    // The flag must be set before NormalizeData, because normalization adds the closing point to
    // lines marked closed.
    loop.lines[0].closedLine = true;
    const GestureData pattern = GestureNormalizer::NormalizeData(loop, true);
    const PreparedLine a = PreparedLine::Open(drawn.lines[0].points);
    const PreparedLine b = PreparedLine::Closed(pattern.lines[0].points);
    const Score fast = LineComparer::Circular(a, b);
    const Score portable = LineComparer::CircularPortable(a, b);
    EXPECT_EQ(fast.positionDistance, portable.positionDistance);
    EXPECT_EQ(fast.curvatureDistance, portable.curvatureDistance);
    EXPECT_EQ(fast.angleDistance, portable.angleDistance);
  }
}

TEST(PatternCacheTest, CacheFollowsChangesToTemplatesAndLists) {
  Corpus corpus(5u);
  const GestureData drawn = corpus.Gesture(1, 100.0f);
  auto a = std::make_shared<GesturePattern>();
  a->id = "a";
  a->gesture = corpus.Gesture(1, 100.0f);
  auto b = std::make_shared<GesturePattern>();
  b->id = "b";
  b->gesture = corpus.Gesture(1, 100.0f);

  Recognizer recognizer;
  // The reference works from the templates as they are at the moment of the call. A stale prepared
  // line in the game's recognizer therefore shows as a difference in the score, the template or a
  // distance.
  auto check = [&](const std::string& step, bool normalizeScale = true) {
    const RecognitionResult game = recognizer.Recognize(drawn, normalizeScale);
    const ReferenceRecognizer::Result ref =
        ReferenceRecognizer::Recognize(drawn, recognizer.patterns, normalizeScale, 1);
    ExpectSame(game, ref, true, step);
  };

  recognizer.patterns = {a, b};
  check("first use");
  const std::size_t builds = recognizer.Cache().BuildCount();
  check("reuse");
  EXPECT_EQ(recognizer.Cache().BuildCount(), builds) << "unchanged templates are reused";
  // The templates are unchanged but have to be normalized without scaling now, so lines prepared
  // for the other mode must not be served.
  check("other scale mode", false);

  a->gesture.lines[0].points.push_back({300, -200});
  check("point added in place");
  // The number of points stays the same here, so a cache that compared sizes alone would miss this
  // change.
  a->gesture.lines[0].points[0].x += 1.0f;
  check("point moved in place");
  a->gesture.lines[0].closedLine = !a->gesture.lines[0].closedLine;
  check("closed flag toggled");
  a->useLinesDirections = !a->useLinesDirections;
  check("direction flag toggled");
  // Template b now equals the drawing and scores best. As b stands after a in the list, it could
  // not win a tie, so the check below also shows that a scores lower.
  b->gesture = drawn;
  check("template replaced by the drawn lines");
  EXPECT_EQ(recognizer.Recognize(drawn, true).gesture, b);

  recognizer.patterns = {a};
  check("list refilled without b");
  // A new template object, possibly at the address of one that died, is prepared afresh.
  b.reset();
  auto c = std::make_shared<GesturePattern>();
  c->gesture = corpus.Gesture(1, 100.0f);
  recognizer.patterns = {c, a};
  check("new template in a refilled list");
}

}  // namespace
