// The physics step's cost against the frame budget: N seven-part puppets on a floor, either
// pinned to a swaying rig (every body driven every step) or collapsed as ragdolls kept awake
// (every joint and floor contact solved every step). "steps_per_60Hz_frame" says how many such
// steps fit in one 16.7 ms frame; a game needs one (two at most) per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Puppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

struct Figure {
  Engine::Transform* rig = nullptr;
  Engine::Puppet* puppet = nullptr;
  std::vector<Engine::Rigidbody*> bodies;
};

Figure MakeFigure(Engine::World& world, float x) {
  Figure f;
  f.rig = &world.CreateGameObject("rig").transform();
  f.rig->SetPosition({x, 0, 0});
  f.puppet = &world.CreateGameObject("puppet").AddComponent<Engine::Puppet>();
  std::vector<Engine::Transform*> targets;
  auto part = [&](Vector3 at, int parent, float mass, Engine::MuscleGroup group, auto shape) {
    Engine::Transform* parentTarget = parent < 0 ? f.rig : targets[static_cast<size_t>(parent)];
    GameObject& target = world.CreateGameObject("target", &parentTarget->gameObject());
    target.transform().SetPosition(at + Vector3{x, 0, 0});
    GameObject& go = world.CreateGameObject("part");
    go.transform().SetPosition(at + Vector3{x, 0, 0});
    shape(go);
    auto& body = go.AddComponent<Engine::Rigidbody>();
    body.SetMass(mass);
    targets.push_back(&target.transform());
    f.bodies.push_back(&body);
    return f.puppet->AddMuscle(body, target.transform(), group, parent);
  };
  auto box = [](Vector3 size, Vector3 center) {
    return [=](GameObject& g) {
      auto& b = g.AddComponent<Engine::BoxCollider>();
      b.SetSize(size);
      b.SetCenter(center);
    };
  };
  auto capsule = [](int direction, float height, float radius, Vector3 center) {
    return [=](GameObject& g) {
      auto& c = g.AddComponent<Engine::CapsuleCollider>();
      c.SetDirection(direction);
      c.SetHeight(height);
      c.SetRadius(radius);
      c.SetCenter(center);
    };
  };
  const int hips =
      part({0, 1.0f, 0}, -1, 10, Engine::MuscleGroup::Hips, box({0.3f, 0.2f, 0.2f}, {}));
  const int spine = part({0, 1.1f, 0}, hips, 8, Engine::MuscleGroup::Spine,
                         box({0.3f, 0.4f, 0.2f}, {0, 0.2f, 0}));
  part({0, 1.5f, 0}, spine, 4, Engine::MuscleGroup::Head, [](GameObject& g) {
    auto& s = g.AddComponent<Engine::SphereCollider>();
    s.SetRadius(0.12f);
    s.SetCenter({0, 0.12f, 0});
  });
  for (float side : {-1.0f, 1.0f}) {
    part({0.1f * side, 0.9f, 0}, hips, 5, Engine::MuscleGroup::Leg,
         capsule(1, 0.8f, 0.07f, {0, -0.4f, 0}));
    part({0.2f * side, 1.45f, 0}, spine, 2, Engine::MuscleGroup::Arm,
         capsule(0, 0.5f, 0.05f, {0.25f * side, 0, 0}));
  }
  return f;
}

struct Scene {
  Engine::World world;
  std::vector<Figure> figures;
  explicit Scene(int count, bool ragdoll) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    GameObject& floor = world.CreateGameObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<Engine::BoxCollider>().SetSize({400, 1, 40});
    for (int i = 0; i < count; ++i)
      figures.push_back(MakeFigure(world, 2.0f * static_cast<float>(i)));
    for (Figure& f : figures) {
      if (ragdoll) {
        f.puppet->SetPinWeight(0.0f);
        f.puppet->SetMuscleWeight(0.0f);
        for (Engine::Rigidbody* b : f.bodies) b->SetSleepThreshold(0.0f);  // never sleeps
      }
    }
    // Let the ragdolls land and settle into resting contact before measuring.
    for (int i = 0; i < 200; ++i) world.Step(0.02f);
  }
};

void Report(benchmark::State& state) {
  state.counters["steps_per_60Hz_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void BM_StepPinnedPuppets(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), false);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.02f;
    for (Figure& f : scene.figures) f.rig->SetEulerAngles({0, 20.0f * std::sin(t), 0});
    scene.world.Step(0.02f);
  }
  Report(state);
}
BENCHMARK(BM_StepPinnedPuppets)->Arg(1)->Arg(4)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_StepRestingRagdolls(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), true);
  for (auto _ : state) scene.world.Step(0.02f);
  Report(state);
}
BENCHMARK(BM_StepRestingRagdolls)->Arg(1)->Arg(4)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
