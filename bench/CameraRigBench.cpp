// The camera rig's cost in a frame, headless: the rig built as the scene builds it over the
// shipped camera table, following a runner that strides on every frame, with a flight between
// two poses started every second (the phases' tweens in flight). The same world without the rig
// is stepped alongside; the difference is the rig's own cost, compared with 2% of a 60 Hz frame
// (333 us) in "rig_ratio_to_333us".
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "RatioReporter.h"
#include "engine/assets/Assets.h"
#include "engine/core/EventRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraRoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/content/CameraContent.h"
#include "game/core/GameConfig.h"
#include "game/core/SingletonRegistry.h"

namespace {

using namespace ZR::Game;
using eCameraType = Data::GameConstants::eCameraType;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetNanoseconds = 333000.0;

// Strides along +z, as the player's body does in a race.
class Stride final : public Engine::Component {
 protected:
  void Update() override {
    transform().Translate({0.0f, 0.0f, 3.0f * Engine::Time::deltaTime()}, true);
  }
};

struct RigScene {
  std::unique_ptr<Engine::World> world;
  Cameras::CameraRoot* rig = nullptr;
  Engine::Camera* camera = nullptr;

  explicit RigScene(bool i_WithRig) {
    Engine::Log::SetEnabled(false);
    Engine::Assets::Mount(std::string(GG_SOURCE_DIR) + "/assets");
    Engine::Time::SetFixedDeltaTime(kFrame);
    if (Data::GameConfig::Instance() == nullptr) {
      Data::GameConfig::SetInstance(
          std::make_unique<Data::GameConfig>(Data::GameConfig::LoadAsset(Engine::Assets::Main())));
    }
    world = std::make_unique<Engine::World>();
    Engine::GameObject& runner = world->CreateGameObject("Runner");
    runner.AddComponent<Characters::CharacterPlayer>();
    runner.AddComponent<Stride>();
    Engine::GameObject& cameraObject = world->CreateGameObject("Main Camera");
    camera = &cameraObject.AddComponent<Engine::Camera>();
    if (i_WithRig) {
      const Content::CameraContent content = Content::CameraContent::Load(Engine::Assets::Main());
      rig = content.Build(*world, cameraObject, nullptr, nullptr).Root.Get();
      rig->SetTargetType(Cameras::eTargetType::Player);
    }
    world->Step(kFrame);
  }
  ~RigScene() {
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }

  // One frame; every second a flight to the other of two poses starts.
  void Frame(int i_Frame) {
    if (rig != nullptr && i_Frame % 60 == 0) {
      const eCameraType type =
          (i_Frame / 60) % 2 == 0 ? eCameraType::RunnerWin : eCameraType::RunnerGame;
      if (auto* record = Data::GameConfig::Instance()->Camera.GetCameraAnimation(type)) {
        rig->startCameraAnimation(*record);
      }
    }
    world->Step(kFrame);
    // What the renderer reads of the camera every frame.
    benchmark::DoNotOptimize(camera->transform().position());
    benchmark::DoNotOptimize(camera->transform().rotation());
  }
};

void BM_FrameWithRig(benchmark::State& state) {
  RigScene scene(true);
  int frame = 0;
  for (auto _ : state) scene.Frame(++frame);
}
BENCHMARK(BM_FrameWithRig)->Iterations(20000);

void BM_FrameWithoutRig(benchmark::State& state) {
  RigScene scene(false);
  int frame = 0;
  for (auto _ : state) scene.Frame(++frame);
}
BENCHMARK(BM_FrameWithoutRig)->Iterations(20000);

// The following step alone, its target moving every call.
void BM_FollowStep(benchmark::State& state) {
  RigScene scene(true);
  auto* runner = scene.world->FindObjectOfType<Characters::CharacterPlayer>();
  for (auto _ : state) {
    runner->transform().Translate({0.0f, 0.0f, 0.05f}, true);
    scene.rig->UpdateFollor(kFrame);
    benchmark::DoNotOptimize(scene.camera->transform().position());
  }
}
BENCHMARK(BM_FollowStep);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double with = reporter.Time("BM_FrameWithRig/iterations:20000");
  const double without = reporter.Time("BM_FrameWithoutRig/iterations:20000");
  const double step = reporter.Time("BM_FollowStep");
  if (with > 0.0 && without > 0.0) {
    const double rig = with - without;
    std::cout << "rig_ns_per_frame=" << rig << " rig_ratio_to_333us=" << rig / kBudgetNanoseconds
              << " follow_step_ratio_to_333us=" << step / kBudgetNanoseconds << "\n";
  }
  benchmark::Shutdown();
  return 0;
}
