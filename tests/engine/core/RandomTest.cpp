// The seeded generator: reproducible, and every draw stays inside the bounds its name promises.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using Engine::Random;

// Seeds the generator and checks its draws for repeatability, for bounds and for empty,
// single-value and reversed ranges. Random's state is shared, so each test calls InitState first
// and does not depend on what ran before it.
TEST(RandomTest, SameSeedSameDrawsDifferentSeedDifferentDraws) {
  auto draw = [](uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(Random::Value());
      out.push_back(static_cast<float>(Random::RangeInclusive(-3, 3)));
      out.push_back(static_cast<float>(Random::Below(7)));
      out.push_back(Random::RangeInclusive(2.0f, 5.0f));
    }
    return out;
  };
  // Each call reseeds, so the second run starts over instead of continuing the first.
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

TEST(RandomTest, DrawsStayInTheirBoundsAndReachBothEnds) {
  Random::InitState(7);
  std::set<int> inclusive, below;
  for (int i = 0; i < 5000; ++i) {
    const int r = Random::RangeInclusive(-2, 2);
    ASSERT_GE(r, -2);
    ASSERT_LE(r, 2);
    inclusive.insert(r);
    const int b = Random::Below(4);
    ASSERT_GE(b, 0);
    ASSERT_LT(b, 4);
    below.insert(b);
    const float f = Random::RangeInclusive(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // With 5000 draws over so few values, an end that is never drawn would show up here.
  EXPECT_EQ(inclusive, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(below, (std::set<int>{0, 1, 2, 3}));
}

TEST(RandomTest, DegenerateRanges) {
  Random::InitState(1);
  EXPECT_EQ(Random::Below(0), 0);
  EXPECT_EQ(Random::Below(-5), 0);
  EXPECT_EQ(Random::RangeInclusive(3, 3), 3);
  // Reversed bounds may give any value from 1 to 5, so only the range is checked.
  const int swapped = Random::RangeInclusive(5, 1);
  EXPECT_GE(swapped, 1);
  EXPECT_LE(swapped, 5);
  EXPECT_EQ(Random::RangeInclusive(2.0f, 2.0f), 2.0f);
}

}  // namespace
