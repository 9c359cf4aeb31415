// The game's own frame cost during a ten-runner race, headless: the whole scene (managers, game
// cycle, round rules, the race from its shipped templates) stepped at 60 Hz while the nine
// opponents stride on their timers and the player draws a correct gesture every 0.4 s. The
// runners' skins are stand-ins (an animated body node and two physical feet, no puppet), so the
// ragdoll physics of the real skins is not in this figure. "ratio_to_333us" compares a frame with
// a budget of 333 us for the game's logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Assets.h"
#include "engine/core/EventRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/OpponentPace.h"
#include "game/characters/SkinSimple.h"
#include "game/content/RunningContent.h"
#include "game/core/FirebaseRemoteConfigBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/core/PrefabLibrary.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StorageManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace {

using namespace ZR::Game;
using eGameCycleType = Data::GameConstants::eGameCycleType;
using eMiniGameType = Data::GameConstants::eMiniGameType;

constexpr int kRunners = 10;
constexpr int kStones = 80;  // long enough that nobody finishes while frames are measured
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicroseconds = 333.0;

Engine::Prefab RunnerSkin(std::vector<std::string> looks) {
  static const auto controller = Engine::LoadAnimatorController(std::string(GG_SOURCE_DIR) +
                                                                "/assets/animation/character.json");
  return Engine::Prefab("Runner", [looks](Engine::GameObject& root) {
    Engine::World& world = root.world();
    auto& skin = root.AddComponent<Characters::SkinSimple>();
    Engine::GameObject& body = world.CreateGameObject("Body", &root);
    auto& animator = body.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    skin.SetAnimator(&animator);
    Characters::CharacterFoot* feet[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject& foot = world.CreateGameObject(i == 0 ? "LeftFoot" : "RightFoot", &root);
      foot.transform().SetLocalPosition({i == 0 ? -0.2f : 0.2f, 0.1f, 0.0f});
      auto& rigidbody = foot.AddComponent<Engine::Rigidbody>();
      feet[i] = &foot.AddComponent<Characters::CharacterFoot>();
      feet[i]->SetBody(&rigidbody);
    }
    skin.SetFeet(feet[0], feet[1]);
    for (const std::string& look : looks) {
      skin.AddSkinData({look, {&world.CreateGameObject(look, &root)}});
    }
  });
}

// The tournament scene walked into a ten-runner race whose countdown has just ended.
struct RaceScene {
  std::unique_ptr<Engine::World> world;
  MiniGames::MiniGameRunning* race = nullptr;

  RaceScene() {
    Engine::Log::SetEnabled(false);
    Engine::Random::InitState(7);
    Engine::Application::SetPersistentDataPath("/nonexistent/gg-bench-no-data");
    ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(std::nullopt);
    Engine::Assets::Mount(std::string(GG_SOURCE_DIR) + "/assets");
    Engine::Time::SetFixedDeltaTime(kFrame);
    world = std::make_unique<Engine::World>();

    auto config =
        std::make_unique<Data::GameConfig>(Data::GameConfig::LoadAsset(Engine::Assets::Main()));
    config->Settings.MiniGames.MiniGames = {eMiniGameType::Running};
    config->Settings.MiniGames.Running.m_PlayerCount = {kRunners, kRunners};
    config->Settings.MiniGames.Running.StepCount = {kStones, kStones};
    config->Settings.Lobby.CharacterCount = {16, 16};
    std::vector<std::string> looks = config->Characters.CharacterEnemy.m_Skins;
    looks.push_back(config->Characters.CharacterPlayer.m_Skin);
    Data::GameConfig::SetInstance(std::move(config));
    auto dev = std::make_unique<Data::GameConfigDev>();
    dev->Prefabs.Skins.m_Skins.push_back({"Runner", looks});
    ZandrelSDKSlim::PrefabLibrary::Register("Runner", RunnerSkin(looks));
    Data::GameConfigDev::SetInstance(std::move(dev));

    const Content::RunningTemplateData data =
        Content::RunningContent::LoadTemplateData(Engine::Assets::Main());
    const auto opponent = Engine::Assets::Main().Load<Characters::CharacterEnemyTemplateData>(
        Characters::CharacterEnemyTemplateData::kAssetPath);
    const Engine::Prefab player("Player", [](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterPlayer>();
    });
    const Engine::Prefab enemy("Enemy", [opponent](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterEnemy>().SetTemplateData(opponent);
    });
    const Engine::Prefab running = Content::RunningContent::MiniGame(data, player, enemy);

    Managers::GameCycleManager* cycle = nullptr;
    {
      Engine::World::CreationBatch batch(*world);
      Engine::GameObject& root = world->CreateGameObject("Managers");
      auto& managers = root.AddComponent<ZandrelSDKSlim::Managers>();
      world->CreateGameObject("StorageManager", &root).AddComponent<Managers::StorageManager>();
      world->CreateGameObject("GameManager", &root).AddComponent<Managers::GameManager>();
      world->CreateGameObject("RemoteSettingsManager", &root)
          .AddComponent<ZandrelSDKSlim::RemoteSettingsManager>();
      managers.Reset();
      world->CreateGameObject("Level").AddComponent<Managers::LevelSpawner>();
      cycle = &world->CreateGameObject("GameCycle").AddComponent<Managers::GameCycleManager>();
      auto& games = world->CreateGameObject("MiniGames").AddComponent<Managers::MiniGamesManager>();
      games.SetPrefabs({running, running, running, running, running});
      world->CreateGameObject("Lobby").AddComponent<Managers::LobbyManager>();
    }
    bool drawn = false;
    Engine::Subscription roulette =
        Managers::MiniGamesManager::NewMiniGameSelectedListeners.Subscribe(
            [&](eMiniGameType) { drawn = true; });
    bool welcomed = false;
    Engine::Subscription phases =
        Managers::GameCycleManager::UpdateListeners.Subscribe([&](eGameCycleType phase) {
          welcomed = welcomed || phase == eGameCycleType::LobbyWelcome;
        });
    world->RunUntil([&] { return welcomed; }, 600);
    cycle->StartLobbySearch();
    world->RunUntil([&] { return drawn; }, 60000);
    cycle->miniGameSearchCompletedCallback();
    world->RunUntil(
        [&] {
          race = world->FindObjectOfType<MiniGames::MiniGameRunning>();
          if (race == nullptr || race->Roads().size() != kRunners) return false;
          for (const auto& road : race->Roads()) {
            if (!road->Character() || !road->Character()->Skin()) return false;
          }
          return true;
        },
        600);
    Managers::GameManager::Instance().LevelStarted();
    Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  }
  ~RaceScene() {
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }
};

void BM_RaceFrame(benchmark::State& state) {
  RaceScene scene;
  if (scene.race == nullptr || scene.race->Roads().size() != kRunners) {
    state.SkipWithError("the race did not start with ten runners");
    return;
  }
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    if (++frame % 24 == 0) {
      const std::vector<Data::GestureType::eType> asked = scene.race->GetGestures();
      if (!asked.empty()) Objects::ButtonGestureInput::GestureListeners.Raise(asked.front());
    }
    scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  int strides = 0;
  int finished = 0;
  for (const auto& road : scene.race->Roads()) {
    strides += road->StepIndex();
    finished += road->StepIndex() >= road->StepCount() ? 1 : 0;
  }
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  state.counters["strides"] = strides;
  state.counters["finished"] = finished;
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the race.
BENCHMARK(BM_RaceFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
