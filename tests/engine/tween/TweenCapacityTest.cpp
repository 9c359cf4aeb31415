// The game's capacity (500 tweens, 50 sequences) is a starting size, not a limit.
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

// Fills a manager with more tweens and sequences than it reserved, then plays them to the end.
// Handles taken before the storage grew must still reach their tweens, and each value must arrive
// where its own tween sends it.
TEST(TweenCapacity, RunningPastTheCapacityGrowsAndKeepsEveryHandle) {
  TweenManager manager;
  manager.SetCapacity(500, 50);
  const std::size_t reserved = manager.Capacity();
  EXPECT_GE(reserved, 550u);

  std::vector<float> values(700, 0.0f);
  std::vector<float> nested(70, 0.0f);
  std::vector<Tween> tweens;
  std::vector<Sequence> sequences;
  for (std::size_t i = 0; i < values.size(); ++i) {
    tweens.push_back(
        manager.To(&values[i], static_cast<float>(i), 1.0f).SetId(static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < nested.size(); ++i) {
    Sequence s = manager.CreateSequence();
    s.AppendInterval(0.5f).Append(manager.To(&nested[i], 1.0f, 0.5f));
    sequences.push_back(s);
  }
  EXPECT_GT(manager.Capacity(), reserved);
  // 700 tweens plus 70 sequences; the 70 nested tweens are not counted separately.
  EXPECT_EQ(manager.ActiveCount(), 770);
  for (const Tween& t : tweens) ASSERT_TRUE(t.IsActive());

  Testing::Step(manager, 0.5f);
  // The default OutQuad ease is at 1 - 0.5 * 0.5 = 0.75 halfway through.
  EXPECT_FLOAT_EQ(values[699], 699.0f * 0.75f);
  EXPECT_EQ(manager.Kill(3), 1);
  Testing::Step(manager, 0.5f);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Tween 3 was killed by its id at the halfway point, so it keeps 3 * 0.75 = 2.25 while the
    // others reach their ends.
    const float expected = i == 3 ? 3.0f * 0.75f : static_cast<float>(i);
    ASSERT_FLOAT_EQ(values[i], expected) << i;
  }
  for (const float v : nested) ASSERT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
}  // namespace Engine::Tweening
