// Looping tweens with a delay and a sequence, sampled against the reference library's values:
// stepped by Update (coarse and fine steps) and sought with Goto.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

using Testing::Step;

// One row of the loop table. The tests look up the expected samples by `name` and pass the other
// fields to MakeLoop.
struct LoopCase {
  const char* name;
  LoopType type;
  Ease ease;
  bool relative;  // the incremental case is written as "+= 10"
};

// Each name doubles as the key under "cases" in behaviour.json, so it has to match that file
// character for character. The relative row still ends its first loop at 10, because x starts at 0
// and 0 + 10 = 10.
const LoopCase kLoopCases[] = {
    {"restart loops=3 delay=0.5 dur=1 Linear 0->10", LoopType::Restart, Ease::Linear, false},
    {"yoyo loops=3 delay=0.5 dur=1 Linear 0->10", LoopType::Yoyo, Ease::Linear, false},
    {"yoyo loops=3 delay=0.5 dur=1 OutQuad 0->10", LoopType::Yoyo, Ease::OutQuad, false},
    {"incremental loops=3 delay=0.5 dur=1 Linear 0->10", LoopType::Incremental, Ease::Linear, true},
};

class TweenOracle : public ::testing::Test {
 protected:
  // Googletest runs this once per suite, before the suite's first test. SequenceOracle inherits
  // it, so the same static table is filled again for that suite.
  static void SetUpTestSuite() { s_Data = Testing::LoadTestData("behaviour.json"); }
  // Const, so a lookup cannot insert a key into the table the tests share; the key asked for has
  // to exist.
  static const nlohmann::json& Data() { return s_Data; }

  // The tween keeps the address of `x` and writes through it, so `x` has to stay alive for as long
  // as the manager may still advance this tween.
  Tween MakeLoop(const LoopCase& c, float& x) {
    return m_Manager.To(&x, 10.0f, 1.0f)
        .SetEase(c.ease)
        .SetDelay(0.5f)
        .SetLoops(3, c.type)
        .SetRelative(c.relative);
  }

  TweenManager m_Manager;

 private:
  static inline nlohmann::json s_Data;
};

TEST_F(TweenOracle, LoopsWithDelayMatchWhenStepped) {
  const std::vector<float> times = Data()["meta"]["times"].get<std::vector<float>>();
  for (const LoopCase& c : kLoopCases) {
    const nlohmann::json& expected = Data()["cases"][c.name];
    // ASSERT leaves the test at once, which keeps the indexing of `expected` below within bounds.
    ASSERT_EQ(expected.size(), times.size()) << c.name;
    // 0.25 lands exactly on every loop boundary; 1/16 reaches them through many small steps.
    for (const int substeps : {1, 4}) {
      float x = 0.0f;
      MakeLoop(c, x);
      for (std::size_t i = 0; i < times.size(); ++i) {
        // The first sample is checked before any step. After that each sample is 0.25 s further
        // on, in one step of 0.25 or four of 0.0625, so the table's times have to be 0.25 apart.
        // Both step sizes are exact in binary, so the sums do not drift off the loop boundaries.
        if (i > 0) Step(m_Manager, 0.25f / static_cast<float>(substeps), substeps);
        EXPECT_NEAR(x, expected[i].get<double>(), 1e-4)
            << c.name << " at t=" << times[i] << " in steps of 1/" << 4 * substeps;
      }
    }
  }
}

TEST_F(TweenOracle, LoopsMatchWhenSoughtWithGoto) {
  const std::vector<float> times = Data()["meta"]["times"].get<std::vector<float>>();
  for (const LoopCase& c : kLoopCases) {
    const nlohmann::json& expected = Data()["cases"][c.name];
    for (std::size_t i = 0; i < times.size(); ++i) {
      if (times[i] < 0.5f) continue;  // still in the delay, which Goto skips
      float x = 0.0f;
      // A new tween and a new `x` for every sample, so no result depends on where an earlier Goto
      // left the value.
      Tween tween = MakeLoop(c, x);
      // Goto counts from the end of the delay: table time 1.25 becomes position 0.75, which is 7.5
      // on the linear 0->10 course.
      tween.Goto(times[i] - 0.5f);
      EXPECT_NEAR(x, expected[i].get<double>(), 1e-4) << c.name << " at t=" << times[i];
    }
  }
}

class SequenceOracle : public TweenOracle {
 protected:
  // Append(A: x 0->10, 1 s), Join(B: y 0->5, 0.5 s), AppendInterval(0.25), AppendCallback,
  // Append(C: x ->0, 1 s, delay 0.5), all Linear.
  Sequence Build() {
    // On the sequence's clock A runs 0 to 1 and B 0 to 0.5, the interval ends at 1.25 where the
    // callback sits, C waits until 1.75 and ends at 2.75. C's target 0 is also m_X's value at
    // build time, so C only moves if it reads its start, 10, when it is reached. The callback
    // copies the handle `s` because it runs after this local is gone.
    Sequence s = m_Manager.CreateSequence();
    s.Append(m_Manager.To(&m_X, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Join(m_Manager.To(&m_Y, 5.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([this, s]() mutable { m_Fired.push_back(s.Elapsed()); })
        .Append(m_Manager.To(&m_X, 0.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f));
    return s;
  }

  void ExpectSample(const nlohmann::json& sample, const std::string& how) {
    const float t = sample["t"].get<float>();
    EXPECT_NEAR(m_X, sample["x"].get<double>(), 1e-4) << how << " x at t=" << t;
    EXPECT_NEAR(m_Y, sample["y"].get<double>(), 1e-4) << how << " y at t=" << t;
  }

  float m_X = 0.0f;
  float m_Y = 0.0f;
  // Elapsed time at each callback; every sequence a test builds appends to this one list.
  std::vector<float> m_Fired;
};

TEST_F(SequenceOracle, SteppedSequenceMatchesAndFiresItsCallbackOnce) {
  Sequence s = Build();
  EXPECT_FLOAT_EQ(s.Duration(), Data()["sequence"]["duration"].get<float>());
  float now = 0.0f;
  for (const nlohmann::json& sample : Data()["sequence"]["samples"]) {
    const float t = sample["t"].get<float>();
    // Samples have to be in ascending order, as `now` only grows. A sample at 0 takes no step and
    // checks the initial values.
    while (now < t) {
      Step(m_Manager, 0.25f);
      now += 0.25f;
    }
    ExpectSample(sample, "stepped");
  }
  const std::vector<float> expected =
      Data()["sequence"]["callback_fired_at"].get<std::vector<float>>();
  // The size check catches a callback that fired twice or not at all, and guards the index on the
  // next line.
  ASSERT_EQ(m_Fired.size(), expected.size());
  EXPECT_FLOAT_EQ(m_Fired[0], expected[0]);
  EXPECT_FALSE(s.IsActive());  // completed at 2.75 and auto-killed
}

TEST_F(SequenceOracle, GotoMatchesForwardBackwardAndFromFresh) {
  const nlohmann::json& samples = Data()["sequence"]["samples"];
  Sequence forward = Build();
  for (const nlohmann::json& sample : samples) {
    forward.Goto(sample["t"].get<float>());
    ExpectSample(sample, "forward Goto");
  }
  m_X = m_Y = 0.0f;
  // The Goto below reaches the end at 2.75, where auto-kill would remove the sequence before it
  // could be sought backward.
  Sequence backward = Build().SetAutoKill(false);
  backward.Goto(2.75f);
  for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
    backward.Goto((*it)["t"].get<float>());
    ExpectSample(*it, "backward Goto");
  }
  for (const nlohmann::json& sample : samples) {
    // Set back before Build, since the new tweens take their starts from these values.
    m_X = m_Y = 0.0f;
    Sequence fresh = Build();
    fresh.Goto(sample["t"].get<float>());
    ExpectSample(sample, "fresh Goto");
    // Most samples leave the sequence unfinished; killing it keeps it from sharing m_X and m_Y
    // with the next one.
    fresh.Kill();
  }
  EXPECT_TRUE(m_Fired.empty()) << "Goto moves silently";
}

}  // namespace
}  // namespace Engine::Tweening
