// The headless tournament scene a mini-game's frame benchmark measures: the game's configuration
// (adjusted by the benchmark), stand-in skins (an animated body node and two physical feet, no
// puppet), the managers, the game cycle, the round rules and the lobby, walked from the welcome
// through the roulette into the mini-game until it is ready, and then its countdown ended.
#pragma once

#include <functional>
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
#include "engine/core/Subscription.h"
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
#include "game/core/FirebaseRemoteConfigBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/core/PrefabLibrary.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace MiniGameBench {

// The constructor also sets the fixed time step to this value, so a benchmark calling Step(kFrame)
// advances the world by one fixed interval per measured frame.
inline constexpr float kFrame = 1.0f / 60.0f;
// The game logic's share of a 60 Hz frame: 2 % of 16.7 ms.
inline constexpr double kBudgetMicroseconds = 333.0;

// Constructing a Scene performs the whole walk; the caller then checks isReady and steps the world
// itself. Construction changes process-wide state (random seed, mounted assets, fixed time step,
// configuration instances) and destruction clears the shared registries, so keep only one Scene
// alive at a time.
struct Scene {
  using Configure = std::function<void(ZR::Game::Data::GameConfig&)>;
  // The mini-game's template over the player's and the opponents' templates.
  using Template = std::function<Engine::Prefab(Engine::Prefab, Engine::Prefab)>;
  // Whether the spawned mini-game is ready to be measured.
  using Ready = std::function<bool(Engine::World&)>;

  std::unique_ptr<Engine::World> world;
  // Result of the last wait in the constructor. The countdown is ended whatever that result is, so
  // read this before measuring.
  bool isReady = false;

  Scene(const Configure& i_Configure, const Template& i_Template, const Ready& i_Ready) {
    using namespace ZR::Game;
    using eGameCycleType = Data::GameConstants::eGameCycleType;
    using eMiniGameType = Data::GameConstants::eMiniGameType;
    Engine::Log::SetEnabled(false);
    // A fixed seed, set again for each Scene, makes the random draws start from the same point in
    // every run.
    Engine::Random::InitState(7);
    Engine::Application::SetPersistentDataPath("/nonexistent/gg-bench-no-data");
    ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(std::nullopt);
    // Must come before the first use of Assets::Main() below, which loads the configuration and
    // the opponent's template.
    Engine::Assets::Mount(std::string(GG_SOURCE_DIR) + "/assets");
    Engine::Time::SetFixedDeltaTime(kFrame);
    world = std::make_unique<Engine::World>();

    auto config =
        std::make_unique<Data::GameConfig>(Data::GameConfig::LoadAsset(Engine::Assets::Main()));
    // Set before i_Configure runs, so a benchmark may still replace the 16.
    config->Settings.Lobby.CharacterCount = {16, 16};
    i_Configure(*config);
    // Read after i_Configure, so skins changed by the benchmark are included, and before the
    // configuration is moved away below.
    std::vector<std::string> looks = config->Characters.CharacterEnemy.m_Skins;
    looks.push_back(config->Characters.CharacterPlayer.m_Skin);
    Data::GameConfig::SetInstance(std::move(config));
    auto dev = std::make_unique<Data::GameConfigDev>();
    // The name here and the one registered in the prefab library on the next line must match. The
    // single entry carries the opponents' looks plus the player's.
    dev->Prefabs.Skins.m_Skins.push_back({"Runner", looks});
    ZandrelSDKSlim::PrefabLibrary::Register("Runner", Skin(looks));
    Data::GameConfigDev::SetInstance(std::move(dev));

    const auto opponent = Engine::Assets::Main().Load<Characters::CharacterEnemyTemplateData>(
        Characters::CharacterEnemyTemplateData::kAssetPath);
    const Engine::Prefab player("Player", [](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterPlayer>();
    });
    // The template data is captured by copy because the prefab outlives this statement and runs
    // its function whenever an opponent is built.
    const Engine::Prefab enemy("Enemy", [opponent](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterEnemy>().SetTemplateData(opponent);
    });
    const Engine::Prefab miniGame = i_Template(player, enemy);

    // Declared outside the block because the walk below still needs it; the world owns the
    // component.
    Managers::GameCycleManager* cycle = nullptr;
    {
      // The batch spans the creation of all the managers and closes with this block, before the
      // first frame is run.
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
      // All five entries are the same template, so whichever one the roulette picks, the measured
      // mini-game is spawned.
      games.SetPrefabs({miniGame, miniGame, miniGame, miniGame, miniGame});
      world->CreateGameObject("Lobby").AddComponent<Managers::LobbyManager>();
    }
    bool drawn = false;
    // Both subscriptions exist before the first frame runs, so no announcement is missed. Each is
    // declared after the flag its handler writes by reference, and so is destroyed before that
    // flag.
    Engine::Subscription roulette =
        Managers::MiniGamesManager::NewMiniGameSelectedListeners.Subscribe(
            [&](eMiniGameType) { drawn = true; });
    bool welcomed = false;
    Engine::Subscription phases =
        Managers::GameCycleManager::UpdateListeners.Subscribe([&](eGameCycleType phase) {
          // Latches: once the welcome has been seen, later phases leave the flag true.
          welcomed = welcomed || phase == eGameCycleType::LobbyWelcome;
        });
    world->RunUntil([&] { return welcomed; }, 600);
    cycle->StartLobbySearch();
    world->RunUntil([&] { return drawn; }, 60000);
    // Called by hand once the draw has been announced; the wait for i_Ready comes after it.
    cycle->miniGameSearchCompletedCallback();
    isReady = world->RunUntil([&] { return i_Ready(*world); }, 600);
    // Level start and countdown end are signalled only after the wait for readiness, so a
    // mini-game that became ready is already there to receive them.
    Managers::GameManager::Instance().LevelStarted();
    Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  }
  ~Scene() {
    // The world goes first, while the registries its objects may still use are intact. Left to the
    // member's own destruction, it would go after both had been cleared.
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }

  static Engine::Prefab Skin(std::vector<std::string> i_Looks) {
    // Loaded on the first call and shared by every later skin and Scene. Being static, it is
    // usable in the lambda below without capture.
    static const auto controller = Engine::LoadAnimatorController(
        std::string(GG_SOURCE_DIR) + "/assets/animation/character.json");
    return Engine::Prefab("Runner", [i_Looks](Engine::GameObject& root) {
      Engine::World& world = root.world();
      auto& skin = root.AddComponent<ZR::Game::Characters::SkinSimple>();
      Engine::GameObject& body = world.CreateGameObject("Body", &root);
      auto& animator = body.AddComponent<Engine::Animator>();
      animator.SetController(controller);
      skin.SetAnimator(&animator);
      ZR::Game::Characters::CharacterFoot* feet[2] = {nullptr, nullptr};
      for (int i = 0; i < 2; ++i) {
        Engine::GameObject& foot = world.CreateGameObject(i == 0 ? "LeftFoot" : "RightFoot", &root);
        // Index 0 is the left foot at x = -0.2 and index 1 the right at x = 0.2, the same order
        // SetFeet receives them in.
        foot.transform().SetLocalPosition({i == 0 ? -0.2f : 0.2f, 0.1f, 0.0f});
        auto& rigidbody = foot.AddComponent<Engine::Rigidbody>();
        feet[i] = &foot.AddComponent<ZR::Game::Characters::CharacterFoot>();
        feet[i]->SetBody(&rigidbody);
      }
      skin.SetFeet(feet[0], feet[1]);
      // One empty child per look, registered under the look's name: three opponent skins and the
      // player's give four children.
      for (const std::string& look : i_Looks) {
        skin.AddSkinData({look, {&world.CreateGameObject(look, &root)}});
      }
    });
  }
};

}  // namespace MiniGameBench
