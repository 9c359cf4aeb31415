// Routine timings in frames, scaled and real seconds, under time scales 1, 0.5 and 0, and how
// routines stop.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Engine::Routine;

// Starts coroutines on a host component and steps a world frame by frame to see on which frame
// each wait ends and what ends a routine early. The fixture fixes the frame at 0.1 s, so seconds
// turn into frame counts, and the host logs its Update to show the order against a resumed
// routine. Most bodies take their data as pointer parameters, because a coroutine keeps copies of
// its parameters but not of its lambda's captures.
class Host final : public Engine::Component {
 public:
  std::vector<std::string> log;
  int updates = 0;

 protected:
  void Update() override {
    ++updates;
    log.push_back("update");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetTargetFrameRate(10);  // 0.1 s frames keep the arithmetic readable
    host = &world.CreateGameObject("host").AddComponent<Host>();
  }
  // Frames stepped until `done`, counting the frame in which it became true.
  int FramesUntil(const bool& done, int limit = 1000) {
    // Counts from 1 and looks only after a step, so a flag that is already true still costs one
    // frame and gives 1. The result is -1 when the limit runs out.
    for (int i = 1; i <= limit; ++i) {
      world.RunFrames(1);
      if (done) return i;
    }
    return -1;
  }
  Engine::World world;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenResumesAfterUpdate) {
  world.RunFrames(1);
  // Drops the entry of the frame above, so the log holds only what the routine and the next frame
  // add.
  host->log.clear();
  auto body = [](Host* h) -> Routine {
    h->log.push_back("begin");
    co_await Engine::NextFrame();
    h->log.push_back("resumed");
  };
  host->StartCoroutine(body(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
  world.RunFrames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "update", "resumed"}));
}

struct TimingCase {
  const char* name;
  float timeScale;
  bool real;
  float seconds;
  int expectedFrames;  // -1: never within the limit
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class RoutineTimingTest : public RoutineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTimingTest, WaitsEndOnTheExpectedFrame) {
  const TimingCase& c = GetParam();
  // Set before the start, so the whole wait runs under this scale.
  Engine::Time::SetTimeScale(c.timeScale);
  bool done = false;
  auto body = [](bool* flag, bool real, float s) -> Routine {
    if (real) {
      co_await Engine::RealSeconds(s);
    } else {
      co_await Engine::Seconds(s);
    }
    *flag = true;
  };
  host->StartCoroutine(body(&done, c.real, c.seconds));
  EXPECT_EQ(FramesUntil(done, 100), c.expectedFrames);
}

// At scale 0.5 a 0.1 s frame adds 0.05 s of scaled time, so one scaled second takes 20 frames,
// while a real second takes 10 at either scale. At scale 0 scaled time stands still, and the limit
// of 100 frames gives -1.
INSTANTIATE_TEST_SUITE_P(
    Scales, RoutineTimingTest,
    ::testing::Values(TimingCase{"scaled1", 1.0f, false, 1.0f, 10},
                      TimingCase{"scaledHalf", 0.5f, false, 1.0f, 20},
                      TimingCase{"scaledZero", 0.0f, false, 1.0f, -1},
                      TimingCase{"zeroSecondsWaitsOneFrame", 1.0f, false, 0.0f, 1},
                      TimingCase{"realAtScaleZero", 0.0f, true, 1.0f, 10},
                      TimingCase{"realAtHalf", 0.5f, true, 1.0f, 10}),
    [](const ::testing::TestParamInfo<TimingCase>& c) { return std::string(c.param.name); });

TEST_F(RoutineTest, FramesUntilWhileAndNestedRoutines) {
  std::vector<std::string> log;
  bool gate = false;
  auto child = [](std::vector<std::string>* l) -> Routine {
    l->push_back("child-begin");
    co_await Engine::Frames(2);
    l->push_back("child-end");
  };
  // The routine reaches child and gate through this closure, so parent must outlive the routine.
  auto parent = [&](std::vector<std::string>* l) -> Routine {
    // Awaiting a routine runs it at once to its own first wait. The parent goes on in the frame in
    // which the child ends, here frame 2.
    co_await child(l);
    l->push_back("after-child@" + std::to_string(Engine::Time::frameCount()));
    co_await Engine::Until([&] { return gate; });
    l->push_back("gate@" + std::to_string(Engine::Time::frameCount()));
    co_await Engine::While([&] { return gate; });
    l->push_back("ungate@" + std::to_string(Engine::Time::frameCount()));
  };
  host->StartCoroutine(parent(&log));  // frame 0
  EXPECT_EQ(log, (std::vector<std::string>{"child-begin"}));
  world.RunFrames(3);
  // The gate opens after frame 3 and closes after frame 4, so Until ends in frame 4 and While in
  // frame 5.
  gate = true;
  world.RunFrames(1);
  gate = false;
  world.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"child-begin", "child-end", "after-child@2", "gate@4",
                                           "ungate@5"}));
}

TEST_F(RoutineTest, StopByHandleByOwnerAndByDeactivation) {
  int ticks = 0;
  auto forever = [](int* t) -> Routine {
    for (;;) {
      ++*t;
      co_await Engine::NextFrame();
    }
  };
  auto a = host->StartCoroutine(forever(&ticks));
  world.RunFrames(2);
  // One tick comes from the start itself and one from each of the two frames.
  EXPECT_EQ(ticks, 3);
  host->StopCoroutine(a);
  EXPECT_FALSE(host->IsCoroutineRunning(a));
  world.RunFrames(2);
  EXPECT_EQ(ticks, 3);

  host->StartCoroutine(forever(&ticks));
  host->StartCoroutine(forever(&ticks));
  host->StopAllCoroutines();
  EXPECT_EQ(world.routines().RunningCount(), 0u);

  auto b = host->StartCoroutine(forever(&ticks));
  // Disabling is tried before deactivation because the routine must still be running when the
  // object goes inactive.
  host->SetEnabled(false);
  world.RunFrames(1);
  EXPECT_TRUE(host->IsCoroutineRunning(b)) << "disabling the component does not stop its routines";
  host->gameObject().SetActive(false);
  EXPECT_FALSE(host->IsCoroutineRunning(b));
  // A refused start is told by a handle whose index is 0.
  EXPECT_FALSE(host->StartCoroutine(forever(&ticks)).index != 0) << "refused on an inactive object";
}

TEST_F(RoutineTest, RoutineThatStopsItsOwnerFinishesItsStepThenEnds) {
  int steps = 0;
  auto selfStopping = [](Host* h, int* s) -> Routine {
    ++*s;
    co_await Engine::NextFrame();
    ++*s;
    h->StopAllCoroutines();
    ++*s;  // the current step runs to its end; the routine ends at this suspension
    co_await Engine::NextFrame();
    ++*s;
  };
  host->StartCoroutine(selfStopping(host, &steps));
  world.RunFrames(3);
  // The start adds one step and the first frame two. The other two frames would raise the count to
  // 4 if the routine were still resumed.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerDestroysNestedFrames) {
  // Counts the coroutine frames that are torn down: a local in a suspended body is destroyed
  // together with its frame.
  struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
  };
  int destroyed = 0;
  auto inner = [](int* d) -> Routine {
    Guard g{d};
    co_await Engine::Seconds(100.0f);
  };
  auto outer = [&](int* d) -> Routine {
    Guard g{d};
    co_await inner(d);
  };
  host->StartCoroutine(outer(&destroyed));
  world.Destroy(&host->gameObject());
  // One frame is far short of the 100 s wait, so neither body can reach its end by itself and both
  // counts must come from destroying the owner.
  world.RunFrames(1);
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
