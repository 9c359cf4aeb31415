// An explosion's cost per physics step: a breakable object of 50 pieces blown apart over a floor,
// stepped at 60 Hz while the pieces fly (the first half second), once they have come to rest and
// sleep, and once they are gone (removed after their time). "ratio_to_1ms" compares one step with
// a budget of 1 ms for a flying explosion; a rested or removed one should cost next to nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/EventRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/ExplodingObjectBase.h"
#include "game/core/SingletonRegistry.h"

namespace {

constexpr int kPieces = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicroseconds = 1000.0;

// A crate of 50 pieces (a 5 x 5 x 2 block of small boxes) standing on a floor.
struct CrateScene {
  std::unique_ptr<Engine::World> world;
  ZandrelSDKSlim::ExplodingObjectBase* crate = nullptr;

  explicit CrateScene(float i_RemoveAfter) {
    Engine::Log::SetEnabled(false);
    Engine::Random::InitState(7);
    Engine::Time::SetFixedDeltaTime(kFrame);
    world = std::make_unique<Engine::World>();
    Engine::GameObject& floor = world->CreateGameObject("Floor");
    floor.transform().SetPosition({0.0f, -0.05f, 0.0f});
    floor.AddComponent<Engine::BoxCollider>().SetSize({30.0f, 0.1f, 30.0f});

    Engine::World::CreationBatch batch(*world);
    Engine::GameObject& root = world->CreateGameObject("Crate");
    root.transform().SetPosition({0.0f, 0.5f, 0.0f});
    world->CreateGameObject("Model", &root);
    Engine::GameObject& cut = world->CreateGameObject("Exploded Model", &root);
    for (int i = 0; i < kPieces; ++i) {
      Engine::GameObject& piece = world->CreateGameObject("Piece", &cut);
      piece.transform().SetLocalPosition({0.1f * static_cast<float>(i % 5) - 0.2f,
                                          0.1f * static_cast<float>(i / 25),
                                          0.1f * static_cast<float>((i / 5) % 5) - 0.2f});
      piece.AddComponent<Engine::BoxCollider>().SetSize({0.09f, 0.09f, 0.09f});
      piece.AddComponent<Engine::Rigidbody>().SetMass(0.1f);
    }
    crate = &root.AddComponent<ZandrelSDKSlim::ExplodingObjectBase>();
    crate->SetRefs();
    crate->ExplosionForceRange = {0.3f, 0.5f};
    crate->ExplosionUpModifierRange = {0.2f, 0.6f};
    crate->HorizontalForce = 0.1f;
    crate->Torque = 0.004f;
    crate->ExplosionRadius = 2.0f;
    crate->RemoveAfter = i_RemoveAfter;
  }
  ~CrateScene() {
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }

  void Explode() { crate->Explode({0.0f, 0.3f, 0.0f}); }
  int Sleeping() const {
    int count = 0;
    for (const auto& piece : crate->ExplodedModelPieces) count += piece->IsSleeping() ? 1 : 0;
    return count;
  }
  // Microseconds of one step.
  double TimedStep() {
    const auto begin = std::chrono::steady_clock::now();
    world->Step(kFrame);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
        .count();
  }
};

void Report(benchmark::State& state, double i_Microseconds, int i_Steps) {
  const double perStep = i_Microseconds / static_cast<double>(i_Steps);
  state.counters["us_per_step"] = perStep;
  state.counters["ratio_to_1ms"] = perStep / kBudgetMicroseconds;
}

// One step an iteration, as the scene stands.
void MeasureSteps(benchmark::State& state, CrateScene& i_Scene) {
  double microseconds = 0.0;
  int steps = 0;
  for (auto _ : state) {
    microseconds += i_Scene.TimedStep();
    ++steps;
  }
  Report(state, microseconds, steps);
}

// The first half second after every explosion, while the pieces fly and land.
void BM_ExplosionFlying(benchmark::State& state) {
  CrateScene scene(0.0f);
  scene.world->Step(kFrame);
  double microseconds = 0.0;
  int steps = 0;
  for (auto _ : state) {
    scene.Explode();
    for (int i = 0; i < 30; ++i, ++steps) microseconds += scene.TimedStep();
  }
  Report(state, microseconds, steps);
}
BENCHMARK(BM_ExplosionFlying)->Iterations(40)->Unit(benchmark::kMillisecond);

// Once every piece has come to rest and sleeps.
void BM_ExplosionRested(benchmark::State& state) {
  CrateScene scene(0.0f);
  scene.world->Step(kFrame);
  scene.Explode();
  int frames = 0;
  while (scene.Sleeping() < kPieces && frames++ < 1200) scene.world->Step(kFrame);
  MeasureSteps(state, scene);
  state.counters["sleeping"] = scene.Sleeping();
  state.counters["seconds_to_rest"] = frames * kFrame;
}
BENCHMARK(BM_ExplosionRested)->Iterations(600)->Unit(benchmark::kMicrosecond);

// After the pieces' time is up: they have shrunk away and left the physics world.
void BM_ExplosionRemoved(benchmark::State& state) {
  CrateScene scene(3.0f);
  scene.world->Step(kFrame);
  scene.Explode();
  for (int i = 0; i < 240; ++i) scene.world->Step(kFrame);
  MeasureSteps(state, scene);
  state.counters["exploded"] = scene.crate->IsExploded() ? 1 : 0;
}
BENCHMARK(BM_ExplosionRemoved)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
