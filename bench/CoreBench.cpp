// The engine core's own costs: the frame with many empty components against a plain loop of
// virtual calls, an event raise, a routine's start and finish, an object's creation and
// destruction.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr int kComponents = 10000;

// Exposes Update so the floor can call it on the very same components the world updates.
class Callable : public Engine::Component {
 public:
  void CallUpdate() { Update(); }
};

class Empty final : public Callable {
 protected:
  void Update() override {}
};

class A final : public Engine::Component {};
class B final : public Engine::Component {};
class C final : public Engine::Component {};

struct TenThousand {
  Engine::World world;
  std::vector<Callable*> components;
  TenThousand() {
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
    for (int i = 0; i < kComponents; ++i) {
      components.push_back(&world.CreateGameObject("c").AddComponent<Empty>());
    }
    world.RunFrames(2);
  }
};

// The floor: a plain loop of virtual calls over the same components, three passes as the frame
// makes (FixedUpdate, Update, LateUpdate).
void BM_PlainVirtualLoopSameComponents(benchmark::State& state) {
  TenThousand scene;
  for (auto _ : state) {
    for (int pass = 0; pass < 3; ++pass) {
      for (Callable* c : scene.components) c->CallUpdate();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoopSameComponents);

void BM_WorldFrame10kEmptyComponents(benchmark::State& state) {
  TenThousand scene;
  for (auto _ : state) scene.world.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_WorldFrame10kEmptyComponents);

void BM_EventRaise10Listeners(benchmark::State& state) {
  Engine::Event<int> event;
  int sum = 0;
  for (int i = 0; i < 10; ++i) event.Add([&sum](int v) { sum += v; });
  for (auto _ : state) {
    event.Raise(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EventRaise10Listeners);

void BM_RoutineStartAndFinish(benchmark::State& state) {
  // Start a routine that waits one frame, then step the (otherwise empty) world so it finishes.
  Engine::World world;
  auto& host = world.CreateGameObject("host").AddComponent<A>();
  auto body = []() -> Engine::Routine { co_await Engine::NextFrame(); };
  for (auto _ : state) {
    host.StartCoroutine(body());
    world.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_RoutineStartAndFinish);

void BM_RoutineStartRunToEnd(benchmark::State& state) {
  // A routine that finishes before its first wait: start, run and free in one call.
  Engine::World world;
  auto& host = world.CreateGameObject("host").AddComponent<A>();
  auto body = [](int* n) -> Engine::Routine {
    ++*n;
    co_return;
  };
  int n = 0;
  for (auto _ : state) host.StartCoroutine(body(&n));
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_RoutineStartRunToEnd);

void BM_CreateAndDestroyObjectWithThreeComponents(benchmark::State& state) {
  Engine::World world;
  for (auto _ : state) {
    Engine::GameObject& go = world.CreateGameObject("o");
    go.AddComponent<A>();
    go.AddComponent<B>();
    go.AddComponent<C>();
    world.DestroyImmediate(&go);
  }
}
BENCHMARK(BM_CreateAndDestroyObjectWithThreeComponents);

}  // namespace

BENCHMARK_MAIN();
