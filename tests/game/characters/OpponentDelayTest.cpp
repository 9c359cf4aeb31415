// The opponents' delay table: the step factor of a lead (ends hold outside the table, gaps inside
// mean 1), the level factor (first exact entry), and their product with the base draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/characters/OpponentDelay.h"

namespace {

using ZR::Game::Characters::OpponentDelay;

struct StepEntry {
  int Step;
  float Kof;
};
struct LevelEntry {
  int Level;
  float Kof;
};
struct Range {
  float Min;
  float Max;
  float Value() const { return Engine::Random::RangeInclusive(Min, Max); }
};
struct Table {
  Range m_Basic;
  std::vector<StepEntry> m_ExtraDelayKofSteps;
  std::vector<LevelEntry> m_ExtraDelayKofLevels;
};

TEST(OpponentDelayTest, StepFactorHoldsTheEndsOutsideTheTableAndOnlyExactStepsInside) {
  const std::vector<StepEntry> steps{{-2, 0.5f}, {0, 1.0f}, {2, 1.5f}};
  struct Case {
    int lead;
    float factor;
  };
  const Case cases[] = {{-5, 0.5f}, {-3, 0.5f}, {-2, 0.5f}, {-1, 1.0f}, {0, 1.0f},
                        {1, 1.0f},  {2, 1.5f},  {3, 1.5f},  {5, 1.5f}};
  for (const Case& c : cases) {
    EXPECT_EQ(OpponentDelay::StepFactor(steps, c.lead), c.factor) << "lead " << c.lead;
  }
  // A gap entry of its own factor shows that inner steps are looked up, not interpolated.
  const std::vector<StepEntry> gappy{{-4, 0.25f}, {0, 2.0f}, {4, 4.0f}};
  EXPECT_EQ(OpponentDelay::StepFactor(gappy, -2), 1.0f);
  EXPECT_EQ(OpponentDelay::StepFactor(gappy, 0), 2.0f);
  EXPECT_EQ(OpponentDelay::StepFactor(gappy, 3), 1.0f);
}

TEST(OpponentDelayTest, EmptyStepTableIsOneWhateverTheLead) {
  const std::vector<StepEntry> none;
  for (int lead : {-100, -1, 0, 1, 100}) EXPECT_EQ(OpponentDelay::StepFactor(none, lead), 1.0f);
}

TEST(OpponentDelayTest, LevelFactorIsTheFirstEntryForExactlyThatLevel) {
  const std::vector<LevelEntry> levels{{3, 1.2f}, {5, 0.8f}, {3, 9.0f}};
  EXPECT_EQ(OpponentDelay::LevelFactor(levels, 3), 1.2f) << "the second entry for 3 is never used";
  EXPECT_EQ(OpponentDelay::LevelFactor(levels, 5), 0.8f);
  EXPECT_EQ(OpponentDelay::LevelFactor(levels, 4), 1.0f) << "no entry between levels";
  EXPECT_EQ(OpponentDelay::LevelFactor(levels, 6), 1.0f) << "no entry above the last";
  EXPECT_EQ(OpponentDelay::LevelFactor(std::vector<LevelEntry>{}, 1), 1.0f);
}

TEST(OpponentDelayTest, DelayIsTheBaseDrawTimesBothFactors) {
  const Table fixed{{2.0f, 2.0f}, {{-2, 0.5f}, {0, 1.0f}, {2, 1.5f}}, {{7, 1.25f}, {7, 3.0f}}};
  EXPECT_FLOAT_EQ(OpponentDelay::GetDelay(fixed, 5, 7), 2.0f * 1.5f * 1.25f);
  EXPECT_FLOAT_EQ(OpponentDelay::GetDelay(fixed, -5, 1), 2.0f * 0.5f);
  EXPECT_FLOAT_EQ(OpponentDelay::GetDelay(fixed, 1, 2), 2.0f);

  // The base is drawn afresh every time, inside its bounds.
  const Table ranged{{0.5f, 1.0f}, {}, {}};
  float lowest = 10.0f, highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    const float d = OpponentDelay::GetDelay(ranged, 0, 1);
    ASSERT_GE(d, 0.5f);
    ASSERT_LE(d, 1.0f);
    lowest = std::min(lowest, d);
    highest = std::max(highest, d);
  }
  EXPECT_LT(lowest, 0.6f);
  EXPECT_GT(highest, 0.9f);
}

}  // namespace
