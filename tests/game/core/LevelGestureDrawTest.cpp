// The level choice and the weighted gesture draw, with the coin flip wherever nothing is left.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/LevelsVariablesEditor.h"

namespace {

using ZR::Game::Data::GestureType;
using ZR::Game::Data::LevelGestureData;
using ZR::Game::Data::LevelGesturesData;
using eType = GestureType::eType;

// Weights handed to the draw in place of configured ones: a small one, a zero and one three times
// the small one, with 10 for the types not named.
int32_t Weights(eType t) {
  switch (t) {
    case eType::Circle:
      return 1;
    case eType::Square:
      return 0;
    case eType::Triangle:
      return 3;
    default:
      return 10;
  }
}

LevelGestureData Entry(int32_t level, std::vector<eType> gestures) {
  LevelGestureData e;
  e.Level = level;
  e.m_Gestures = std::move(gestures);
  return e;
}

// No table in these tests lists a line gesture, so getting one proves that the fallback was used.
bool IsCoinFlip(eType t) { return t == eType::LineH || t == eType::LineV; }

// The weights add up to 1 + 0 + 3 = 4, so a circle is due in 1/4 of the draws and a triangle in
// 3/4. The fixed seed makes the run repeatable. The square still counts as a candidate, which is
// why the scratch list holds 3.
TEST(LevelGestureDrawTest, WeightsOneZeroThreeNeverDrawTheZero) {
  Engine::Random::InitState(11);
  LevelGestureData entry = Entry(1, {eType::Circle, eType::Square, eType::Triangle});
  std::map<eType, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[entry.GetRandomGesture({}, Weights)];
  EXPECT_EQ(counts[eType::Square], 0);
  EXPECT_NEAR(counts[eType::Circle] / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(counts[eType::Triangle] / 4000.0, 0.75, 0.03);
  EXPECT_EQ(entry.m_CurrentGestures.size(), 3u) << "the scratch list holds the last candidates";
}

// Three ways to have nothing to draw: a table without levels, a level whose only gesture is
// excluded, and a level whose weights add up to 0.
TEST(LevelGestureDrawTest, CoinFlipWhenNothingIsLeft) {
  Engine::Random::InitState(3);
  LevelGesturesData empty;
  LevelGestureData onlyCircle = Entry(1, {eType::Circle});
  LevelGestureData zeroWeights = Entry(1, {eType::Square});
  std::map<eType, int> flips;
  for (int i = 0; i < 200; ++i) {
    const eType a = empty.GetRandomGesture({}, 5, Weights);
    const eType b = onlyCircle.GetRandomGesture({eType::Circle}, Weights);
    const eType c = zeroWeights.GetRandomGesture({}, Weights);
    ASSERT_TRUE(IsCoinFlip(a) && IsCoinFlip(b) && IsCoinFlip(c));
    ++flips[a];
  }
  // About 100 of the 200 flips should fall on each side, so a bound of 50 is loose but still
  // catches a fallback that favours one line.
  EXPECT_GT(flips[eType::LineH], 50);
  EXPECT_GT(flips[eType::LineV], 50);
}

// The last entry whose level is not above the asked one applies: for 7 the entry of 10 is passed
// over and that of 5 is taken. Level 0 lies below them all and gets the first entry. Each entry
// has a single gesture, so chance plays no part.
TEST(LevelGestureDrawTest, LevelChoiceWalksFromTheLastEntry) {
  LevelGesturesData table;
  table.m_LevelGestures = {Entry(1, {eType::Circle}), Entry(5, {eType::Z}), Entry(10, {eType::W})};
  struct Case {
    int32_t level;
    eType expected;
  };
  for (const Case& c : {Case{7, eType::Z}, Case{0, eType::Circle}, Case{1, eType::Circle},
                        Case{10, eType::W}, Case{99, eType::W}}) {
    EXPECT_EQ(table.GetRandomGesture({}, c.level, Weights), c.expected) << c.level;
  }
}

// Duplicates are not merged. Two circles give 2 of 5, or 0.4, where a merged list would give 1 of
// 4, or 0.25.
TEST(LevelGestureDrawTest, TypeListedTwiceCarriesTwiceItsWeight) {
  Engine::Random::InitState(5);
  LevelGestureData entry = Entry(1, {eType::Circle, eType::Circle, eType::Triangle});
  int circles = 0;
  for (int i = 0; i < 5000; ++i) circles += entry.GetRandomGesture({}, Weights) == eType::Circle;
  EXPECT_NEAR(circles / 5000.0, 0.4, 0.03);  // weights 1 + 1 against 3
}

}  // namespace
