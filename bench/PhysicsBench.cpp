// The physics step's cost against the frame budget: N seven-part puppets on a floor, either
// pinned to a swaying rig (every body driven every step) or collapsed as ragdolls kept awake
// (every joint and floor contact solved every step); and the game's own two situations with
// skins laid out as the game builds them (six muscles, two feet, painted parts under the
// bodies): the lobby (skins on podiums, puppets Disabled, dancing) and a race (skins running
// with their puppets Active). "steps_per_60Hz_frame" says how many such steps fit in one
// 16.7 ms frame; a game needs one (two at most) per frame. Ragdolls falling side by side (each
// its own island) and small single-joint islands measure what worker threads gain, as the ratio
// of the step's time with none to its time with three, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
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

// A contestant's skin as the game builds it: bodies and feet are children of the skin's root,
// the animated bone targets hang under an "Animated" node, every body carries painted parts.
struct Skin {
  Engine::Transform* animated = nullptr;
  Engine::Puppet* puppet = nullptr;
};

Skin MakeSkin(Engine::World& world, GameObject& parent, Vector3 at) {
  struct Bone {
    Vector3 position;
    int parent;
    int shape;  // 0 capsule, 1 sphere, 2 box
    Vector3 scale;
    Engine::MuscleGroup group;
  };
  const Bone bones[6] = {
      {{0.0f, 0.55f, 0.0f}, -1, 0, {0.42f, 0.55f, 0.34f}, Engine::MuscleGroup::Hips},
      {{0.0f, 1.05f, 0.0f}, 0, 0, {0.56f, 0.5f, 0.4f}, Engine::MuscleGroup::Spine},
      {{0.0f, 1.58f, 0.0f}, 1, 1, {0.42f, 0.42f, 0.42f}, Engine::MuscleGroup::Head},
      {{-0.38f, 1.05f, 0.0f}, 1, 0, {0.16f, 0.32f, 0.16f}, Engine::MuscleGroup::Arm},
      {{0.38f, 1.05f, 0.0f}, 1, 0, {0.16f, 0.32f, 0.16f}, Engine::MuscleGroup::Arm},
      {{0.0f, 1.6f, 0.2f}, 2, 2, {0.08f, 0.08f, 0.08f}, Engine::MuscleGroup::Prop},
  };
  Skin skin;
  GameObject& root = world.CreateGameObject("skin", &parent);
  root.transform().SetPosition(at);
  GameObject& animated = world.CreateGameObject("Animated", &root);
  skin.animated = &animated.transform();
  skin.puppet = &root.AddComponent<Engine::Puppet>();
  for (const Bone& bone : bones) {
    GameObject& target = world.CreateGameObject("bone", &animated);
    target.transform().SetLocalPosition(bone.position);
    GameObject& go = world.CreateGameObject("body", &root);
    go.transform().SetLocalPosition(bone.position);
    if (bone.shape == 0) {
      auto& c = go.AddComponent<Engine::CapsuleCollider>();
      c.SetRadius(bone.scale.x * 0.5f);
      c.SetHeight(bone.scale.y * 2.0f);
    } else if (bone.shape == 1) {
      go.AddComponent<Engine::SphereCollider>().SetRadius(bone.scale.x * 0.5f);
    } else {
      go.AddComponent<Engine::BoxCollider>().SetSize(bone.scale);
    }
    auto& body = go.AddComponent<Engine::Rigidbody>();
    skin.puppet->AddMuscle(body, target.transform(), bone.group, bone.parent);
    for (int look = 0; look < 3; ++look) {
      world.CreateGameObject("look", &go).transform().SetLocalScale(bone.scale);
    }
  }
  for (float side : {-0.14f, 0.14f}) {
    GameObject& foot = world.CreateGameObject("foot", &root);
    foot.transform().SetLocalPosition({side, 0.05f, 0.0f});
    foot.AddComponent<Engine::Rigidbody>().SetMass(0.5f);
    foot.AddComponent<Engine::BoxCollider>().SetSize({0.16f, 0.1f, 0.28f});
    world.CreateGameObject("shoe", &foot);
  }
  return skin;
}

// Thirty podiums in a grid, each with its skin standing on it, puppet Disabled, dancing.
void BM_StepLobbySkins(benchmark::State& state) {
  Engine::Time::SetFixedDeltaTime(0.02f);
  Engine::World world;
  std::vector<Skin> skins;
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    GameObject& podium = world.CreateGameObject("podium");
    podium.transform().SetPosition(
        {1.5f * static_cast<float>(i % 6), 0.0f, 1.5f * static_cast<float>(i / 6)});
    GameObject& top = world.CreateGameObject("top", &podium);
    top.transform().SetLocalPosition({0, -0.25f, 0});
    top.AddComponent<Engine::BoxCollider>().SetSize({1.0f, 0.5f, 1.0f});
    skins.push_back(MakeSkin(world, podium, podium.transform().position()));
    skins.back().puppet->SetMode(Engine::Puppet::Mode::Disabled, 0.0f);
  }
  for (int i = 0; i < 100; ++i) world.Step(0.02f);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.02f;
    for (Skin& s : skins) s.animated->SetLocalEulerAngles({0, 0, 8.0f * std::sin(3.0f * t)});
    world.Step(0.02f);
  }
  Report(state);
}
BENCHMARK(BM_StepLobbySkins)->Arg(30)->Unit(benchmark::kMicrosecond);

// Skins side by side on one track, puppets Active, their animated rigs running forward.
void BM_StepRaceSkins(benchmark::State& state) {
  Engine::Time::SetFixedDeltaTime(0.02f);
  Engine::World world;
  GameObject& track = world.CreateGameObject("track");
  track.transform().SetPosition({0, -0.5f, 0});
  track.AddComponent<Engine::BoxCollider>().SetSize({40, 1, 400});
  GameObject& level = world.CreateGameObject("level");
  std::vector<Skin> skins;
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    skins.push_back(MakeSkin(world, level, {1.5f * static_cast<float>(i), 0.0f, 0.0f}));
  }
  for (int i = 0; i < 100; ++i) world.Step(0.02f);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.02f;
    for (Skin& s : skins) {
      // Loops over the same stretch so the benchmark can run as long as it likes.
      s.animated->SetLocalPosition({0, 0, std::fmod(2.0f * t, 20.0f)});
      s.animated->SetLocalEulerAngles({10.0f * std::sin(8.0f * t), 0, 0});
    }
    world.Step(0.02f);
  }
  Report(state);
}
BENCHMARK(BM_StepRaceSkins)->Arg(10)->Unit(benchmark::kMicrosecond);

// Skins falling as eliminated contestants do (no pins, weak muscles following a swaying pose,
// nothing to land on), each its own island; args: skins, worker threads. Without gravity they
// stay where they are, so the benchmark can run as long as it likes.
void BM_StepFallingSkins(benchmark::State& state) {
  Engine::Time::SetFixedDeltaTime(0.02f);
  Engine::World world;
  Engine::PhysicsWorld& physics = world.System<Engine::PhysicsWorld>();
  physics.SetGravity(Vector3::zero());
  physics.SetWorkerThreads(static_cast<int>(state.range(1)));
  GameObject& level = world.CreateGameObject("level");
  std::vector<Skin> skins;
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    skins.push_back(MakeSkin(world, level, {1.5f * static_cast<float>(i), 0.0f, 0.0f}));
    skins.back().puppet->SetPinWeight(0.0f);
    skins.back().puppet->SetMuscleWeight(0.2f);
    skins.back().puppet->SetMuscleDamper(0.5f);
  }
  for (int i = 0; i < 50; ++i) world.Step(0.02f);
  float t = 0.0f;
  size_t parallel = 0;
  for (auto _ : state) {
    t += 0.02f;
    for (Skin& s : skins) s.animated->SetLocalEulerAngles({20.0f * std::sin(3.0f * t), 0, 0});
    world.Step(0.02f);
    parallel += physics.lastStepParallel() ? 1 : 0;
  }
  state.counters["islands"] = static_cast<double>(physics.lastIslandCount());
  state.counters["parallel_steps"] =
      static_cast<double>(parallel) / static_cast<double>(state.iterations());
  Report(state);
}
BENCHMARK(BM_StepFallingSkins)->ArgsProduct({{1, 2, 6}, {0, 3}})->Unit(benchmark::kMicrosecond);

// Islands of one body swinging on one joint to the world, handed to the workers however small
// (args: islands, worker threads): where threads start to pay.
void BM_StepPendulums(benchmark::State& state) {
  Engine::Time::SetFixedDeltaTime(0.02f);
  Engine::World world;
  Engine::PhysicsWorld& physics = world.System<Engine::PhysicsWorld>();
  physics.SetWorkerThreads(static_cast<int>(state.range(1)));
  physics.SetParallelMinCost(0);
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    GameObject& go = world.CreateGameObject("bob");
    go.transform().SetPosition({1.0f * static_cast<float>(i), 0.0f, 0.0f});
    go.AddComponent<Engine::SphereCollider>().SetRadius(0.1f);
    auto& body = go.AddComponent<Engine::Rigidbody>();
    body.SetSleepThreshold(0.0f);
    auto& joint = go.AddComponent<Engine::ConfigurableJoint>();
    joint.SetLinearMotion(Engine::ConfigurableJointMotion::Locked);
    joint.SetAnchor({0.7f, 0.7f, 0.0f});  // it swings about a point beside it
  }
  for (auto _ : state) world.Step(0.02f);
  Report(state);
}
BENCHMARK(BM_StepPendulums)->ArgsProduct({{2, 4, 8, 16}, {0, 3}})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ratio = [&](const char* name, int n) {
    const std::string base = std::string(name) + "/" + std::to_string(n) + "/";
    const double none = reporter.Time(base + "0"), three = reporter.Time(base + "3");
    if (none > 0 && three > 0) {
      std::printf("%s, %d islands: no workers / three workers = %.2fx\n", name, n, none / three);
    }
  };
  for (int n : {1, 2, 6}) ratio("BM_StepFallingSkins", n);
  for (int n : {2, 4, 8, 16}) ratio("BM_StepPendulums", n);
  benchmark::Shutdown();
}
