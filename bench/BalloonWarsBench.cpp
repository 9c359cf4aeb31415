// The game's own frame cost during a balloon war, headless: the whole scene (managers, game
// cycle, round rules, the balloon war from its shipped templates) stepped at 60 Hz with six
// contestants, the opponents attacking on their timers (0.6 s) and the player drawing an offered
// gesture every 0.4 s, prizes drifting in, bullets flying and balloons popping, with a target
// score nobody reaches. The contestants' skins are stand-ins (an animated body node with the
// clip-event relay, a gun mount and two physical feet, no puppet). "ratio_to_333us" compares a
// frame with a budget of 333 us for the game's logic.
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
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/OpponentPace.h"
#include "game/characters/SkinSimple.h"
#include "game/content/BalloonWarsContent.h"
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
#include "game/minigames/balloonwars/MiniGameBalloonWars.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace {

using namespace ZR::Game;
using eGameCycleType = Data::GameConstants::eGameCycleType;
using eMiniGameType = Data::GameConstants::eMiniGameType;

// A target nobody reaches while frames are measured.
constexpr int kTarget = 1000000;
constexpr int kContestants = 6;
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
    skin.AnimatorEventSender = &body.AddComponent<Characters::AnimatorEventSender>();
    skin.SetPistolDuelMounts(&world.CreateGameObject("RightHand", &body).transform(), nullptr);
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

// The tournament scene walked into a balloon war whose countdown has just ended.
struct BalloonWarsScene {
  std::unique_ptr<Engine::World> world;
  MiniGames::MiniGameBalloonWars* wars = nullptr;

  BalloonWarsScene() {
    Engine::Log::SetEnabled(false);
    Engine::Random::InitState(7);
    Engine::Application::SetPersistentDataPath("/nonexistent/gg-bench-no-data");
    ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(std::nullopt);
    Engine::Assets::Mount(std::string(GG_SOURCE_DIR) + "/assets");
    Engine::Time::SetFixedDeltaTime(kFrame);
    world = std::make_unique<Engine::World>();

    auto config =
        std::make_unique<Data::GameConfig>(Data::GameConfig::LoadAsset(Engine::Assets::Main()));
    config->Settings.MiniGames.MiniGames = {eMiniGameType::BalloonsWar};
    config->Settings.MiniGames.MiniGameSort.m_MiniGames.clear();
    config->Settings.MiniGames.BalloonWar.Score = kTarget;
    config->Settings.MiniGames.BalloonWar.m_PlayerCount = {kContestants, kContestants};
    // The opponents attack every 0.6 s.
    config->Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
    config->Settings.Lobby.CharacterCount = {16, 16};
    std::vector<std::string> looks = config->Characters.CharacterEnemy.m_Skins;
    looks.push_back(config->Characters.CharacterPlayer.m_Skin);
    Data::GameConfig::SetInstance(std::move(config));
    auto dev = std::make_unique<Data::GameConfigDev>();
    dev->Prefabs.Skins.m_Skins.push_back({"Runner", looks});
    ZandrelSDKSlim::PrefabLibrary::Register("Runner", RunnerSkin(looks));
    Data::GameConfigDev::SetInstance(std::move(dev));

    const Content::BalloonWarsTemplateData data =
        Content::BalloonWarsContent::LoadTemplateData(Engine::Assets::Main());
    const auto opponent = Engine::Assets::Main().Load<Characters::CharacterEnemyTemplateData>(
        Characters::CharacterEnemyTemplateData::kAssetPath);
    const Engine::Prefab player("Player", [](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterPlayer>();
    });
    const Engine::Prefab enemy("Enemy", [opponent](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterEnemy>().SetTemplateData(opponent);
    });
    const Engine::Prefab balloonWars = Content::BalloonWarsContent::MiniGame(data, player, enemy);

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
      games.SetPrefabs({balloonWars, balloonWars, balloonWars, balloonWars, balloonWars});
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
          wars = world->FindObjectOfType<MiniGames::MiniGameBalloonWars>();
          return wars != nullptr && wars->IsReady();
        },
        600);
    Managers::GameManager::Instance().LevelStarted();
    Characters::CharacterSignals::CountdownFinishedListeners.Raise();
    // Ten seconds of play, so the slots are full of prizes before frames are measured.
    world->RunFrames(600);
  }
  ~BalloonWarsScene() {
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }
};

void BM_BalloonWarsFrame(benchmark::State& state) {
  BalloonWarsScene scene;
  if (scene.wars == nullptr || scene.wars->BalloonCharacters().size() != kContestants) {
    state.SkipWithError("the balloon war did not start with its six contestants");
    return;
  }
  int pickups = 0;
  Engine::Subscription won = Objects::BalloonPrize::PickupListeners.Subscribe(
      [&](Objects::BalloonPrize&, Objects::BalloonCharacter*) { pickups += 1; });
  const size_t prizesBefore = scene.wars->Prizes().size();
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // Every 0.4 s the player draws the first gesture offered, as the demo player does.
    if (++frame % 24 == 0) {
      const std::vector<Data::GestureType::eType> offered = scene.wars->GetGestures();
      if (!offered.empty()) Objects::ButtonGestureInput::GestureListeners.Raise(offered.front());
    }
    scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  state.counters["prizes_won"] = pickups;
  state.counters["prizes_spawned"] =
      static_cast<double>(scene.wars->Prizes().size() - prizesBefore);
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the round.
BENCHMARK(BM_BalloonWarsFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
