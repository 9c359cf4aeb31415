// The game's own frame cost during a six-climber climb, headless: the whole scene (managers, game
// cycle, round rules, the climb from its shipped templates) stepped at 60 Hz while the five
// opponents climb a hook on their timers (0.6 s, with their bursts) and the player climbs one
// every 0.4 s, on lanes long enough that nobody reaches the top while frames are measured. The
// climbers' skins are stand-ins (an animated body node, two physical feet, the climb's fists, IK
// driver and ragdoll; no puppet), so the ragdoll physics of the real skins is not in this figure.
// "ratio_to_333us" compares a frame with a budget of 333 us for the game's logic.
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
#include "game/content/ClimbingContent.h"
#include "game/core/FirebaseRemoteConfigBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/core/PrefabLibrary.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StorageManager.h"
#include "game/minigames/climbing/MiniGameClimbing.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace {

using namespace ZR::Game;
using eGameCycleType = Data::GameConstants::eGameCycleType;
using eMiniGameType = Data::GameConstants::eMiniGameType;

// Hooks enough that a climber at a hook every 0.4 s is still on the wall after 25 s.
constexpr int kHooks = 80;
// Passed both to SetFixedDeltaTime and to Step, so each measured frame advances the world by
// exactly one fixed step.
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicroseconds = 333.0;

// Gives back a prefab rather than an object: the function inside runs for every climber spawned
// from it. It captures looks and values by copy, because the prefab goes into PrefabLibrary and
// outlives this call's arguments.
Engine::Prefab ClimberSkin(std::vector<std::string> looks, Content::ClimbingSkinValues values) {
  // Loaded on the first call and shared by all climbers. Being static, it is usable in the
  // function below without a capture.
  static const auto controller = Engine::LoadAnimatorController(std::string(GG_SOURCE_DIR) +
                                                                "/assets/animation/character.json");
  return Engine::Prefab("Climber", [looks, values](Engine::GameObject& root) {
    Engine::World& world = root.world();
    auto& skin = root.AddComponent<Characters::SkinSimple>();
    Engine::GameObject& body = world.CreateGameObject("Body", &root);
    auto& animator = body.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    skin.SetAnimator(&animator);
    skin.AnimatorEventSender = &body.AddComponent<Characters::AnimatorEventSender>();
    // Index 0 is the left foot at x = -0.2 and index 1 the right at x = 0.2; SetFeet below takes
    // them in that order.
    Characters::CharacterFoot* feet[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject& foot = world.CreateGameObject(i == 0 ? "LeftFoot" : "RightFoot", &root);
      foot.transform().SetLocalPosition({i == 0 ? -0.2f : 0.2f, 0.1f, 0.0f});
      auto& rigidbody = foot.AddComponent<Engine::Rigidbody>();
      // Kinematic, so gravity and contacts do not carry the foot away from where the skin puts it.
      rigidbody.SetIsKinematic(true);
      feet[i] = &foot.AddComponent<Characters::CharacterFoot>();
      feet[i]->SetBody(&rigidbody);
    }
    skin.SetFeet(feet[0], feet[1]);
    // Each look becomes an entry with one empty child of the same name, so this single prefab
    // answers to every skin name the scene collects.
    for (const std::string& look : looks) {
      skin.AddSkinData({look, {&world.CreateGameObject(look, &root)}});
    }
    // Comes last, when the skin already has its animator, feet and looks.
    Content::ClimbingContent::ApplySkin(skin, values);
  });
}

// The tournament scene walked into a climb whose countdown has just ended.
struct ClimbScene {
  std::unique_ptr<Engine::World> world;
  // Points into the world, which owns the object. It stays null if no climb ever appears, so users
  // check it first.
  MiniGames::MiniGameClimbing* climb = nullptr;

  // Works in a fixed order: process-wide settings, the game's configuration, the prefabs, the
  // managers, and finally the game's phases up to the start of the climb. Later stages read what
  // earlier ones installed, so the configuration must be in place before any manager exists.
  ClimbScene() {
    Engine::Log::SetEnabled(false);
    // A fixed seed, so random draws begin from the same state in every run.
    Engine::Random::InitState(7);
    Engine::Application::SetPersistentDataPath("/nonexistent/gg-bench-no-data");
    ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(std::nullopt);
    Engine::Assets::Mount(std::string(GG_SOURCE_DIR) + "/assets");
    Engine::Time::SetFixedDeltaTime(kFrame);
    world = std::make_unique<Engine::World>();

    // Edited while still a local object. It is moved into SetInstance below and is null from then
    // on, so the skin names have to be read before that.
    auto config =
        std::make_unique<Data::GameConfig>(Data::GameConfig::LoadAsset(Engine::Assets::Main()));
    config->Settings.MiniGames.MiniGames = {eMiniGameType::Climbing};
    // Both ends of each range are equal, which leaves nothing to chance: {80, 80} can only give 80
    // hooks.
    config->Settings.MiniGames.Climbing.StepCount = {kHooks, kHooks};
    config->Settings.MiniGames.Climbing.m_PlayerCount = {6, 6};
    config->Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
    config->Settings.Lobby.CharacterCount = {16, 16};
    std::vector<std::string> looks = config->Characters.CharacterEnemy.m_Skins;
    looks.push_back(config->Characters.CharacterPlayer.m_Skin);
    Data::GameConfig::SetInstance(std::move(config));
    const Content::ClimbingTemplateData data =
        Content::ClimbingContent::LoadTemplateData(Engine::Assets::Main());
    auto dev = std::make_unique<Data::GameConfigDev>();
    // The name "Climber" has to match the one registered on the next line, since it ties the list
    // of looks to the prefab that builds them.
    dev->Prefabs.Skins.m_Skins.push_back({"Climber", looks});
    ZandrelSDKSlim::PrefabLibrary::Register("Climber", ClimberSkin(looks, data.Skin));
    Data::GameConfigDev::SetInstance(std::move(dev));

    const auto opponent = Engine::Assets::Main().Load<Characters::CharacterEnemyTemplateData>(
        Characters::CharacterEnemyTemplateData::kAssetPath);
    const Engine::Prefab player("Player", [](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterPlayer>();
    });
    const Engine::Prefab enemy("Enemy", [opponent](Engine::GameObject& root) {
      root.AddComponent<Characters::CharacterEnemy>().SetTemplateData(opponent);
    });
    const Engine::Prefab climbing = Content::ClimbingContent::MiniGame(data, player, enemy);

    Managers::GameCycleManager* cycle = nullptr;
    {
      // The batch lasts only for this block, so it has closed before the first frame runs.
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
      // All five entries hold the same prefab, so whichever one is picked spawns this climb.
      games.SetPrefabs({climbing, climbing, climbing, climbing, climbing});
      world->CreateGameObject("Lobby").AddComponent<Managers::LobbyManager>();
    }
    bool drawn = false;
    // Subscribed before the world runs, so the draw cannot be missed. The subscription is declared
    // after the flag it writes and is therefore destroyed before it.
    Engine::Subscription roulette =
        Managers::MiniGamesManager::NewMiniGameSelectedListeners.Subscribe(
            [&](eMiniGameType) { drawn = true; });
    bool welcomed = false;
    Engine::Subscription phases =
        Managers::GameCycleManager::UpdateListeners.Subscribe([&](eGameCycleType phase) {
          // Latches: once the welcome phase has been seen the flag stays true, even when later
          // phases are announced before the wait looks at it.
          welcomed = welcomed || phase == eGameCycleType::LobbyWelcome;
        });
    world->RunUntil([&] { return welcomed; }, 600);
    cycle->StartLobbySearch();
    world->RunUntil([&] { return drawn; }, 60000);
    cycle->miniGameSearchCompletedCallback();
    // Waits until there is at least one road and every road's climber is at hook 1 or higher.
    // Indices 1, 1, 0, 1, 1, 1 still mean waiting. The climb is looked up again on each check, as
    // it does not exist until the game has spawned it.
    world->RunUntil(
        [&] {
          climb = world->FindObjectOfType<MiniGames::MiniGameClimbing>();
          if (climb == nullptr || climb->Roads().empty()) return false;
          for (const auto& road : climb->Roads()) {
            if (!road || road->Index() < 1) return false;
          }
          return true;
        },
        600);
    // Both signals are given by hand as soon as everyone hangs, so no countdown frames end up in
    // the measurement.
    Managers::GameManager::Instance().LevelStarted();
    Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  }
  // The world goes first, while the events and singletons its components may use still exist.
  // Clearing those afterwards keeps a later scene in this process from inheriting listeners or
  // instances.
  ~ClimbScene() {
    world.reset();
    Engine::EventRegistry::ClearAllForTests();
    ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  }
};

void BM_ClimbFrame(benchmark::State& state) {
  ClimbScene scene;
  // Must return here, because the code below dereferences both pointers.
  if (scene.climb == nullptr || scene.climb->PlayerRoad() == nullptr) {
    state.SkipWithError("the climb did not start with every climber hanging");
    return;
  }
  int steps = 0;
  // Counts the steps of all climbers, not just the player's. Subscribing after the scene is built
  // leaves out the steps made during setup.
  Engine::Subscription climbed = Objects::ClimbRoad::ClimbListeners.Subscribe(
      [&](Characters::CharacterBase&, int, int) { steps += 1; });
  Characters::CharacterBase& me = *scene.climb->PlayerRoad()->Character();
  int frame = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // Counting starts at 1, so the player acts on frames 24, 48 and so on up to 1488. That is 62
    // actions in 1500 frames, below the 80 hooks of the wall. The action falls inside the timed
    // stretch.
    if (++frame % 24 == 0) scene.climb->CreateAction(me);
    scene.world->Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  // For example, 0.25 s over 1500 frames is about 167 us a frame, a ratio of about 0.5.
  const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = microseconds;
  state.counters["ratio_to_333us"] = microseconds / kBudgetMicroseconds;
  // These two show that the measured frames held real climbing: steps near zero would mean an idle
  // scene, and a player hook below kHooks that the wall was not used up.
  state.counters["climb_steps"] = steps;
  state.counters["player_hook"] = scene.climb->PlayerRoad()->Index();
}
// A fixed number of frames (25 s of play) so every run measures the same stretch of the climb.
BENCHMARK(BM_ClimbFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
