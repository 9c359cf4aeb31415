// What every mini-game benchmark stands on: the whole tournament scene headless (managers, game
// cycle, round rules, lobby, the level root) with one mini-game in the pool and in every slot,
// walked through the lobby and the roulette into a round whose countdown has just ended. The
// contestants' skins are stand-ins (an animated body node with the clip-event relay, a hand for a
// gun and two physical feet, no puppet), so the ragdoll physics of the real skins is not in these
// figures. Each benchmark says which mini-game, tunes the configuration (counts, timers, lives)
// so that nobody wins while frames are measured, and says when the round is ready.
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
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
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

namespace GlyphGauntlet::Bench {

// The game's logic may take 2% of a 60 Hz frame: "ratio_to_333us" compares a frame with it.
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicroseconds = 333.0;

class MiniGameBenchScene final {
 public:
  using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;
  using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

  struct Setup {
    eMiniGameType Type = eMiniGameType::Running;
    // Called on the shipped configuration before it is installed (the pool is set already).
    std::function<void(ZR::Game::Data::GameConfig&)> Tune;
    // The mini-game's template over the player's and the opponents' templates.
    std::function<Engine::Prefab(const Engine::Prefab& i_Player, const Engine::Prefab& i_Enemy)>
        MiniGame;
    // Whether the spawned round is ready for its countdown to end (its contestants hooked up).
    std::function<bool(Engine::World&)> IsReady;
    // For a mini-game that starts its play only once the countdown has ended (beams cast, an
    // intro shown): whether that play is under way. None: ready is ready to measure.
    std::function<bool(Engine::World&)> IsPlaying;
  };

  explicit MiniGameBenchScene(const Setup& i_Setup) {
    using namespace ZR::Game;
    Engine::Log::SetEnabled(false);
    Engine::Random::InitState(7);
    Engine::Application::SetPersistentDataPath("/nonexistent/gg-bench-no-data");
    ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(std::nullopt);
    Engine::Assets::Mount(std::string(GG_SOURCE_DIR) + "/assets");
    Engine::Time::SetFixedDeltaTime(kFrame);
    world = std::make_unique<Engine::World>();

    auto config =
        std::make_unique<Data::GameConfig>(Data::GameConfig::LoadAsset(Engine::Assets::Main()));
    // The pool and the opening order hold the benchmarked mini-game alone, so round 1 plays it.
    config->Settings.MiniGames.MiniGames = {i_Setup.Type};
    config->Settings.MiniGames.MiniGameSort.m_MiniGames = {i_Setup.Type};
    config->Settings.Lobby.CharacterCount = {16, 16};
    if (i_Setup.Tune) i_Setup.Tune(*config);
    std::vector<std::string> looks = config->Characters.CharacterEnemy.m_Skins;
    looks.push_back(config->Characters.CharacterPlayer.m_Skin);
    Data::GameConfig::SetInstance(std::move(config));
    auto dev = std::make_unique<Data::GameConfigDev>();
    dev->Prefabs.Skins.m_Skins.push_back({"Runner", looks});
    ZandrelSDKSlim::PrefabLibrary::Register("Runner", StandInSkin(looks));
    Data::GameConfigDev::SetInstance(std::move(dev));

    const auto opponent = Engine::Assets::Main().Load<Characters::CharacterEnemyTemplateData>(
        Characters::CharacterEnemyTemplateData::kAssetPath);
    const Engine::Prefab player("Player", [](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterPlayer>();
    });
    const Engine::Prefab enemy("Enemy", [opponent](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterEnemy>().SetTemplateData(opponent);
    });
    const Engine::Prefab miniGame = i_Setup.MiniGame(player, enemy);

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
      // Only the benchmarked mini-game's slot is filled: the pool draws nothing else.
      Managers::MiniGamesManager::PrefabsData slots;
      *slots.Of(i_Setup.Type) = miniGame;
      games.SetPrefabs(slots);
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
    m_IsReady = world->RunUntil([&] { return i_Setup.IsReady(*world); }, 600);

    Managers::GameManager::Instance().LevelStarted();
    Characters::CharacterSignals::CountdownFinishedListeners.Raise();
    if (m_IsReady && i_Setup.IsPlaying) {
      m_IsReady = world->RunUntil([&] { return i_Setup.IsPlaying(*world); }, 600);
    }
  }

  ~MiniGameBenchScene() {
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }
  MiniGameBenchScene(const MiniGameBenchScene&) = delete;
  MiniGameBenchScene& operator=(const MiniGameBenchScene&) = delete;

  // Whether the round came up ready before the benchmark measures it.
  bool IsReady() const { return m_IsReady; }

  std::unique_ptr<Engine::World> world;

 private:
  static Engine::Prefab StandInSkin(std::vector<std::string> i_Looks) {
    using namespace ZR::Game;
    static const auto controller = Engine::LoadAnimatorController(
        std::string(GG_SOURCE_DIR) + "/assets/animation/character.json");
    return Engine::Prefab("Runner", [i_Looks](Engine::GameObject& root) {
      Engine::World& world = root.world();
      auto& skin = root.AddComponent<Characters::SkinSimple>();
      Engine::GameObject& body = world.CreateGameObject("Body", &root);
      auto& animator = body.AddComponent<Engine::Animator>();
      animator.SetController(controller);
      skin.SetAnimator(&animator);
      skin.AnimatorEventSender = &body.AddComponent<Characters::AnimatorEventSender>();
      skin.SetPistolDuelMounts(nullptr, &world.CreateGameObject("LeftHand", &body).transform());
      Characters::CharacterFoot* feet[2] = {nullptr, nullptr};
      for (int i = 0; i < 2; ++i) {
        Engine::GameObject& foot = world.CreateGameObject(i == 0 ? "LeftFoot" : "RightFoot", &root);
        foot.transform().SetLocalPosition({i == 0 ? -0.2f : 0.2f, 0.1f, 0.0f});
        auto& rigidbody = foot.AddComponent<Engine::Rigidbody>();
        feet[i] = &foot.AddComponent<Characters::CharacterFoot>();
        feet[i]->SetBody(&rigidbody);
      }
      skin.SetFeet(feet[0], feet[1]);
      for (const std::string& look : i_Looks) {
        skin.AddSkinData({look, {&world.CreateGameObject(look, &root)}});
      }
    });
  }

  bool m_IsReady = false;
};

}  // namespace GlyphGauntlet::Bench
