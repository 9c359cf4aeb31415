// Real-time pacing with a fake clock: frames get the measured time and wait out the budget.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RealTimeLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

double g_Now = 0.0;

// Spends fake time in Update as a frame's work would, and records the step it was given.
class Work final : public Engine::Component {
 public:
  std::vector<double> costs;
  std::vector<float> deltas;

 protected:
  void Update() override {
    deltas.push_back(Engine::Time::unscaledDeltaTime());
    g_Now += costs[deltas.size() - 1];
  }
};

TEST(RealTimeLoopTest, StepsWithMeasuredTimeAndWaitsOutTheFrameBudget) {
  Engine::World world;
  world.SetTargetFrameRate(50);  // 20 ms budget
  g_Now = 0.0;
  Work& work = world.CreateGameObject("work").AddComponent<Work>();
  work.costs = {0.005, 0.005, 0.030, 0.005};
  std::vector<double> waits;
  Engine::RealTimeLoop loop(
      world, [] { return g_Now; },
      [&](double s) {
        waits.push_back(s);
        g_Now += s;
      });
  int frames = 0;
  loop.Run([&] { return frames++ < 4; });

  ASSERT_EQ(waits.size(), 3u) << "the overrunning third frame does not wait";
  EXPECT_NEAR(waits[0], 0.015, 1e-9);
  ASSERT_EQ(work.deltas.size(), 4u);
  EXPECT_NEAR(work.deltas[1], 0.020f, 1e-6f);
  EXPECT_NEAR(work.deltas[3], 0.030f, 1e-6f) << "a slow frame is followed by a longer step";
}

}  // namespace
