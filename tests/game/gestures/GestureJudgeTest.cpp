// The stroke verdict: which templates are loaded for the accepted types, how a template maps back
// to its gesture type, and the strict acceptance threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "tests/game/support/GestureBuilders.h"

namespace {

using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureType;
using eType = GestureType::eType;
using GestureTest::Pattern;
using GestureTest::Points;
using GestureTest::Stroke;

// Three shapes that differ in direction or corners, so that each can serve as a template and as a
// drawn stroke that fits its own template best.
const Points kBar{{0, 50}, {100, 50}};
const Points kPost{{50, 0}, {50, 100}};
const Points kVee{{0, 100}, {50, 0}, {100, 100}};

// Builds one catalogue entry. The default threshold serves the tests that don't examine it; the
// threshold test passes its own.
GestureJudge::Entry Entry(eType type, std::vector<GestureRecognizer::GesturePatternPtr> patterns,
                          float scoreToAccept = 0.725f) {
  GestureJudge::Entry entry;
  entry.Type = type;
  entry.Patterns = std::move(patterns);
  entry.ScoreToAccept = scoreToAccept;
  return entry;
}

// The numeric values are pinned one by one, so renumbering a checked type fails here. Names must
// survive the trip to text and back, the lookup is case-sensitive, and a number outside the enum,
// such as 15, has an empty name.
TEST(GestureTypeTest, ValuesAndNamesMatchTheCatalogue) {
  EXPECT_EQ(static_cast<int32_t>(eType::None), 999);
  EXPECT_EQ(static_cast<int32_t>(eType::Universal), 0);
  EXPECT_EQ(static_cast<int32_t>(eType::V_Down), 5);
  EXPECT_EQ(static_cast<int32_t>(eType::W), 14);
  for (eType type : GestureType::All)
    EXPECT_EQ(GestureType::FromName(GestureType::Name(type)), type);
  EXPECT_FALSE(GestureType::FromName("v_down").has_value());
  EXPECT_TRUE(GestureType::Name(static_cast<eType>(15)).empty());
}

TEST(GestureJudgeTest, TemplatesFollowTheAcceptedTypesInOrder) {
  const auto bar = Pattern("bar", Stroke(kBar));
  const auto post = Pattern("post", Stroke(kPost));
  const GestureJudge judge({Entry(eType::LineH, {bar}), Entry(eType::LineV, {post})});
  using List = std::vector<GestureRecognizer::GesturePatternPtr>;
  // A type asked for twice loads its template twice; duplicates are not merged.
  EXPECT_EQ(judge.GetPatterns({eType::LineH, eType::LineH}), (List{bar, bar}));
  // The order is that of the request, not of the catalogue, and Circle, which has no entry, is
  // skipped without leaving a gap.
  EXPECT_EQ(judge.GetPatterns({eType::LineV, eType::Circle, eType::LineH}), (List{post, bar}));
  EXPECT_TRUE(judge.GetPatterns({}).empty());
  EXPECT_EQ(judge.GetGesture(eType::LineV)->Type, eType::LineV);
  EXPECT_EQ(judge.GetGesture(eType::Circle), nullptr);
}

TEST(GestureJudgeTest, TemplatesMapToTheirFirstEntryById) {
  const auto shared = Pattern("shared", Stroke(kBar));
  const auto lookalike = Pattern("shared", Stroke(kPost));  // another object, same id
  // The Z entry stands first so that a lookup which simply returned the first entry would fail.
  // LineH comes before LineV and therefore owns the id both of them use.
  const GestureJudge judge({Entry(eType::Z, {Pattern("z", Stroke(kVee))}),
                            Entry(eType::LineH, {shared}), Entry(eType::LineV, {lookalike})});
  EXPECT_EQ(judge.GetGesture(*lookalike)->Type, eType::LineH);
  EXPECT_EQ(judge.GetGesture(*Pattern("unknown", Stroke(kBar))), nullptr);
  // Asking for LineV loads the look-alike, but the verdict names the entry that owns the id.
  GestureRecognizer::Recognizer recognizer;
  const GestureJudge::Verdict verdict = judge.Judge(recognizer, Stroke(kPost), {eType::LineV});
  EXPECT_EQ(verdict.PatternId, "shared");
  EXPECT_EQ(verdict.Type, eType::LineH);
}

TEST(GestureJudgeTest, ScoreMustBeStrictlyAboveTheThreshold) {
  const auto vee = Pattern("vee", Stroke(kVee));
  const Points drawn{{0, 90}, {45, 5}, {60, 30}, {100, 95}};
  GestureRecognizer::Recognizer recognizer;
  // A first pass with threshold 0 is made only to learn the score of this uneven vee; the cases
  // below are then built around that number.
  const float score = GestureJudge({Entry(eType::V_Down, {vee}, 0.0f)})
                          .Judge(recognizer, Stroke(drawn), {eType::V_Down})
                          .score();
  ASSERT_GT(score, 0.5f);
  // The score must stay below 1, because nextafter(1, 1) is 1 again and the third case would then
  // repeat the first.
  ASSERT_LT(score, 1.0f);
  // The thresholds lie one float step apart: equal to the score is refused, just below it is
  // accepted, just above it is refused.
  struct Case {
    float threshold;
    bool accepted;
  } cases[] = {
      {score, false}, {std::nextafter(score, 0.0f), true}, {std::nextafter(score, 1.0f), false}};
  for (const Case& c : cases) {
    const GestureJudge judge({Entry(eType::V_Down, {vee}, c.threshold)});
    const GestureJudge::Verdict verdict = judge.Judge(recognizer, Stroke(drawn), {eType::V_Down});
    EXPECT_EQ(verdict.Accepted, c.accepted) << c.threshold;
    // A refused stroke has the type None but still reports the closest template and that
    // template's type, so callers must read Type or Accepted, not MatchedType, to learn the
    // outcome.
    EXPECT_EQ(verdict.Type, c.accepted ? eType::V_Down : eType::None);
    EXPECT_EQ(verdict.MatchedType, eType::V_Down);
    EXPECT_EQ(verdict.PatternId, "vee");
  }
}

TEST(GestureJudgeTest, OnlyTheAcceptedTypesAreSearched) {
  const GestureJudge judge({Entry(eType::LineH, {Pattern("bar", Stroke(kBar))}),
                            Entry(eType::V_Down, {Pattern("vee", Stroke(kVee))})});
  GestureRecognizer::Recognizer recognizer;
  // Templates left in the recognizer by an earlier stroke do not take part.
  recognizer.patterns = judge.GetPatterns({eType::LineH});
  // The leftover bar template would fit this stroke perfectly. Judge replaces the list first, so
  // only the vee is compared; it is the best match by default, but its score does not pass 0.725.
  const GestureJudge::Verdict asked = judge.Judge(recognizer, Stroke(kBar), {eType::V_Down});
  EXPECT_EQ(asked.MatchedType, eType::V_Down);
  EXPECT_FALSE(asked.Accepted);
  // Nothing accepted (or no running mini-game): no templates, no verdict.
  const GestureJudge::Verdict none = judge.Judge(recognizer, Stroke(kBar), {});
  EXPECT_EQ(none.Type, eType::None);
  EXPECT_TRUE(none.PatternId.empty());
  EXPECT_EQ(none.score(), 0.0f);
  // An empty request also empties the recognizer's list, so the vee from the call before does not
  // linger.
  EXPECT_TRUE(recognizer.patterns.empty());
  // Scale does not matter: the raw stroke is normalized.
  Points tiny;
  // The bar shrinks to one unit and moves far away: (0, 50) becomes (900, 20.5) and (100, 50)
  // becomes (901, 20.5).
  for (const Engine::Vector2& p : kBar) tiny.push_back(p * 0.01f + Engine::Vector2(900, 20));
  EXPECT_EQ(judge.Judge(recognizer, Stroke(tiny), {eType::LineH, eType::V_Down}).Type,
            eType::LineH);
  // A result that names no catalogue template gives no type.
  GestureRecognizer::RecognitionResult stray;
  // No entry holds a template with the id "stray", so the result cannot be traced to a type.
  stray.gesture = Pattern("stray", Stroke(kBar));
  stray.score = GestureRecognizer::Score(0, 0, 0);
  EXPECT_EQ(judge.Decide(stray).Type, eType::None);
  EXPECT_EQ(judge.Decide(GestureRecognizer::RecognitionResult::Empty).Type, eType::None);
}

}  // namespace
