// Recognitions running on worker threads while the owner refills the template list for the next
// stroke, as the capture component does; run under the thread sanitizer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/gestures/GestureJudge.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "tests/game/support/GestureBuilders.h"

namespace {

using namespace GestureRecognizer;
using GestureTest::Line;
using GestureTest::Points;

// The count must be at least 2, because the parameter divides by count - 1. It runs from 0 to 1
// inclusive, so a loop ends near its start, apart from the noise.
Points Wobble(std::mt19937& random, int count, bool loop) {
  std::uniform_real_distribution<float> noise(-4.0f, 4.0f);
  Points points;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    if (loop) {
      points.emplace_back(100.0f * std::cos(t * 6.2831853f) + noise(random),
                          80.0f * std::sin(t * 6.2831853f) + noise(random));
    } else {
      points.emplace_back(200.0f * t + noise(random), 60.0f * std::sin(t * 3.0f) + noise(random));
    }
  }
  return points;
}

// Templates 0, 3 and 6 are closed loops, and those with an even number fix their direction, so the
// eight cover all four combinations of the two.
std::vector<GesturePatternPtr> Templates(std::mt19937& random) {
  std::vector<GesturePatternPtr> patterns;
  for (int i = 0; i < 8; ++i) {
    const bool loop = i % 3 == 0;
    patterns.push_back(GestureTest::Pattern(
        "t" + std::to_string(i), GestureTest::Gesture({Line(Wobble(random, 12, loop), loop)}),
        i % 2 == 0));
  }
  return patterns;
}

// Frames of the main loop: each polls every unfinished job once.
template <typename Job>
void PollUntilDone(std::vector<Job>& jobs) {
  for (bool pending = true; pending;) {
    pending = false;
    // IsDone stands first so that it is called for every job in each pass. With pending on the
    // left, the short circuit would skip the jobs after the first unfinished one.
    for (Job& job : jobs) pending = !job.IsDone() || pending;
    std::this_thread::yield();
  }
}

TEST(RecognizerThreadTest, OverlappingRecognitionsKeepTheirOwnTemplateLists) {
  std::mt19937 random(3);
  const std::vector<GesturePatternPtr> all = Templates(random);
  Recognizer recognizer;
  // Keeps copies of what each job was started with, since the shared recognizer's list and thread
  // count have changed by the time the results are checked.
  struct Started {
    GestureData stroke;
    std::vector<GesturePatternPtr> patterns;
    int threads;
  };
  std::vector<Started> started;
  std::vector<RecognitionJob> jobs;
  for (int k = 0; k < 12; ++k) {
    // Each stroke gets another subset, loaded into the shared recognizer right before it starts,
    // while the earlier strokes' recognitions are still running.
    recognizer.patterns.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Leaves out every third template, starting from a different one each time. Stroke 0 drops
      // 0, 3 and 6, stroke 1 drops 2 and 5, so neighbouring strokes never share a list.
      if ((i + static_cast<std::size_t>(k)) % 3 != 0) recognizer.patterns.push_back(all[i]);
    }
    recognizer.numberOfThreads = 1 + k % 3;
    Started s{GestureTest::Stroke(Wobble(random, 40 + k, k % 2 == 0)), recognizer.patterns,
              recognizer.numberOfThreads};
    // The job starts from a local that is moved away on the next line and dies with this pass, so
    // it must not depend on a reference to it.
    jobs.push_back(recognizer.RecognizeAsync(s.stroke, true));
    started.push_back(std::move(s));
  }
  // Jobs may still be running here, and emptying the list must not take templates away from them.
  recognizer.patterns.clear();
  PollUntilDone(jobs);

  for (std::size_t k = 0; k < jobs.size(); ++k) {
    Recognizer fresh;
    fresh.patterns = started[k].patterns;
    // The expected result comes from a new recognizer that has seen no other list, after all the
    // jobs are done.
    const RecognitionResult expected = fresh.Recognize(started[k].stroke, true);
    const RecognitionResult& got = jobs[k].Result();
    EXPECT_EQ(got.score.score(), expected.score.score()) << k;
    EXPECT_EQ(got.score.positionDistance, expected.score.positionDistance) << k;
    EXPECT_EQ(got.gesture, expected.gesture) << k;
    EXPECT_GE(got.recognitionTime, 0.0f);
  }
}

TEST(RecognizerThreadTest, EqualBestsFromDifferentWorkersKeepOneOfThem) {
  std::mt19937 random(11);
  const GestureData shape = GestureTest::Gesture({Line(Wobble(random, 30, false))});
  std::vector<GesturePatternPtr> copies;
  // The copies are separate objects with equal lines, so all four score the same and the pointers
  // still tell them apart.
  for (int i = 0; i < 4; ++i)
    copies.push_back(GestureTest::Pattern("copy" + std::to_string(i), shape));
  Recognizer recognizer;
  recognizer.patterns = copies;
  recognizer.numberOfThreads = 4;  // one template per worker
  // Which worker finishes first can change from run to run, so the search is repeated, and the
  // winner is checked for existing, not for being a certain copy.
  for (int run = 0; run < 5; ++run) {
    const RecognitionResult result = recognizer.Recognize(shape, true);
    ASSERT_NE(result.gesture, nullptr);
    EXPECT_EQ(result.score.score(), 1.0f);
  }
}

TEST(RecognizerThreadTest, DroppedJobsAndConcurrentJudgesAreSafe) {
  std::mt19937 random(5);
  const std::vector<GesturePatternPtr> all = Templates(random);
  using ZR::Game::Data::GestureJudge;
  using eType = ZR::Game::Data::GestureType::eType;
  // Templates 0 to 3 go to the first type and 4 to 7 to the second, so a verdict with the wrong
  // type shows that a judgement searched the wrong entry.
  std::vector<GestureJudge::Entry> entries(2);
  entries[0].Type = eType::Circle;
  entries[0].Patterns.assign(all.begin(), all.begin() + 4);
  entries[1].Type = eType::LineH;
  entries[1].Patterns.assign(all.begin() + 4, all.end());
  const GestureJudge judge(entries);

  Recognizer recognizer;
  {
    // A stroke whose recognition is abandoned (the component was disabled) must not crash.
    RecognitionJob dropped =
        recognizer.RecognizeAsync(GestureTest::Stroke(Wobble(random, 500, true)), true);
  }
  std::vector<GestureJudge::Pending> pending;
  std::vector<GestureData> strokes;
  // The last request names no type at all. Eight strokes go through the four requests twice.
  const std::vector<std::vector<eType>> asks{
      {eType::Circle}, {eType::LineH}, {eType::Circle, eType::LineH}, {}};
  for (int k = 0; k < 8; ++k) {
    // Growing this vector can move the earlier strokes while their judgements are running, so a
    // judgement must not keep a reference to the stroke it was given.
    strokes.push_back(GestureTest::Stroke(Wobble(random, 60, k % 2 == 0)));
    pending.push_back(judge.JudgeAsync(recognizer, strokes.back(),
                                       asks[static_cast<std::size_t>(k) % asks.size()]));
  }
  PollUntilDone(pending);
  for (std::size_t k = 0; k < pending.size(); ++k) {
    // The expected verdict is computed with a recognizer of its own, free of whatever the
    // overlapping judgements left in the shared one.
    Recognizer own;
    const GestureJudge::Verdict expected = judge.Judge(own, strokes[k], asks[k % asks.size()]);
    const GestureJudge::Verdict got = pending[k].Result();
    EXPECT_EQ(got.Type, expected.Type) << k;
    EXPECT_EQ(got.PatternId, expected.PatternId) << k;
    EXPECT_EQ(got.score(), expected.score()) << k;
  }
}

}  // namespace
