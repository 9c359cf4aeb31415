// A headless tournament scene for the phase-walk tests: the real managers over a test
// configuration, a recording lobby, a minimal mini-game that reports finishers, and a stand-in
// for the player's controls (the welcome tap, the roulette's end, the claim of a result).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/content/MiniGameContents.h"
#include "game/core/CanvasFade.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycle.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/ILobbyView.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace TournamentTests {

using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;
using ZR::Game::Data::LobbyCharacterPtr;
using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::LevelSpawner;
using ZR::Game::Managers::LobbyManager;
using ZR::Game::Managers::MiniGamesManager;

// Every call the lobby manager makes on the lobby scene, as text ("fall c7", "winner").
struct LobbyJournal {
  std::vector<std::string> calls;
  std::vector<uint64_t> fallFrames;
  int lobbiesCreated = 0;

  int Count(const std::string& i_Call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), i_Call));
  }
  int CountPrefix(const std::string& i_Prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.rfind(i_Prefix, 0) == 0;
    }));
  }
};

inline std::string Who(const LobbyCharacterPtr& i_C) {
  return i_C ? (i_C->IsPlayer ? std::string("player") : i_C->CharacterName()) : "none";
}

class RecordingLobby final : public Engine::Component, public ZR::Game::Managers::ILobbyView {
 public:
  std::shared_ptr<LobbyJournal> journal;

  void StartWelcome() override { Note("welcome"); }
  void StartSearch() override { Note("search"); }
  void StartQualified() override { Note("qualified"); }
  void AddIdleCharcter(const LobbyCharacterPtr& i_C) override { Note("idle " + Who(i_C)); }
  void AddDanceCharcter(const LobbyCharacterPtr& i_C) override { Note("dance " + Who(i_C)); }
  void StartDance() override { Note("dance"); }
  void StartQualifiedEffect() override { Note("qualified effect"); }
  void StartFall(const LobbyCharacterPtr& i_C) override {
    Note("fall " + Who(i_C));
    journal->fallFrames.push_back(Engine::Time::frameCount());
  }
  void StartLobbyWinner() override { Note("winner"); }

 private:
  void Note(std::string i_Call) { journal->calls.push_back(std::move(i_Call)); }
};

inline Engine::Prefab LobbyPrefab(std::shared_ptr<LobbyJournal> i_Journal) {
  return Engine::Prefab("Lobby", [i_Journal](Engine::GameObject& root) {
    root.AddComponent<RecordingLobby>().journal = i_Journal;
    i_Journal->lobbiesCreated += 1;
  });
}

// How the test mini-game plays out: `framesToFinish` frames after its first frame the
// contestants of the round finish in `finishOrder` (indices into the round; the player is 0);
// then the player's character reaches Victory when it qualified, Defeat otherwise. A computer
// contestant's victory is reported first, which the cycle must ignore.
struct MiniGameScript {
  int framesToFinish = 3;
  std::function<std::vector<int>(int i_PlayerCount)> finishOrder;
  bool finishAtAll = true;

  int spawned = 0;
  std::vector<uint64_t> spawnFrames;
  std::vector<int> playerCounts;
  std::vector<eMiniGameType> types;
  std::vector<int> rootChildrenAtSpawn;
  bool playerAlwaysFirst = true;
};

class TestMiniGame final : public Engine::Component {
 public:
  std::shared_ptr<MiniGameScript> script;
  eMiniGameType type = eMiniGameType::Running;

 protected:
  void Awake() override {
    MiniGamesManager& games = MiniGamesManager::Instance();
    script->spawned += 1;
    script->spawnFrames.push_back(Engine::Time::frameCount());
    script->playerCounts.push_back(games.PlayerCount());
    script->types.push_back(type);
    // What else the level root holds when the mini-game arrives (the lobby must be gone).
    script->rootChildrenAtSpawn.push_back(static_cast<int>(LevelSpawner::Root()->childCount()));
    const LobbyCharacterPtr first = games.GetMiniGameCharacter(0);
    if (!first || !first->IsPlayer) script->playerAlwaysFirst = false;
  }
  void Start() override {
    if (script->finishAtAll) StartCoroutine(Play());
  }

 private:
  Engine::Routine Play() {
    co_await Engine::Frames(script->framesToFinish);
    MiniGamesManager& games = MiniGamesManager::Instance();
    const int count = games.PlayerCount();
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (script->finishOrder) order = script->finishOrder(count);
    // A computer contestant winning must not end the player's mini-game.
    GameCycleManager::Instance().characterStateUpdatedCallback(
        false, ZR::Game::Managers::eCharacterOutcome::Victory);
    for (int index : order) games.AddCharacterFinished(games.GetMiniGameCharacter(index));
    const LobbyCharacterPtr player = games.GetMiniGameCharacter(0);
    const bool won = player && player->MiniGameState == ZR::Game::Data::eMiniGameState::Win;
    GameCycleManager::Instance().characterStateUpdatedCallback(
        true, won ? ZR::Game::Managers::eCharacterOutcome::Victory
                  : ZR::Game::Managers::eCharacterOutcome::Defeat);
  }
};

inline Engine::Prefab MiniGamePrefab(std::shared_ptr<MiniGameScript> i_Script,
                                     eMiniGameType i_Type) {
  return Engine::Prefab("MiniGame", [i_Script, i_Type](Engine::GameObject& root) {
    // Set before the component wakes: a prefab's components wake when the batch ends.
    auto& game = root.AddComponent<TestMiniGame>();
    game.script = i_Script;
    game.type = i_Type;
  });
}

// A stand-in mini-game's content: its template is the scripted mini-game of that type.
class ScriptedContent final : public ZR::Game::Content::MiniGameContent {
 public:
  ScriptedContent(std::shared_ptr<MiniGameScript> i_Script, eMiniGameType i_Type)
      : m_Script(std::move(i_Script)), m_Type(i_Type) {}
  Engine::Prefab MiniGame(const ZR::Game::Content::ContestantTemplates&) const override {
    return MiniGamePrefab(m_Script, m_Type);
  }
  std::optional<ZR::Game::Content::CameraShot> Framing(const Engine::GameObject&) const override {
    return std::nullopt;
  }
  ZR::Game::Content::RouletteIconLook RouletteIcon() const override { return {"TEST", {}}; }
  const char* ShotsMoment() const override { return "test"; }

 private:
  std::shared_ptr<MiniGameScript> m_Script;
  eMiniGameType m_Type;
};

// The player's side: taps start in the welcome phase, lets the roulette end after its time and
// claims every won result. Records every phase broadcast with its frame.
class TestPlayer final : public Engine::Component {
 public:
  float tapSeconds = 0.1f;
  float rouletteSeconds = 0.5f;
  float claimSeconds = 0.2f;
  bool tapToStart = true;
  std::vector<eGameCycleType> phases;
  std::vector<uint64_t> phaseFrames;
  std::vector<eMiniGameType> announced;

 protected:
  void OnEnable() override {
    m_Subscriptions.push_back(GameCycleManager::UpdateListeners.Subscribe([this](eGameCycleType p) {
      phases.push_back(p);
      phaseFrames.push_back(Engine::Time::frameCount());
      if (p == eGameCycleType::LobbyWelcome && tapToStart) {
        StartCoroutine(After(tapSeconds, [] { GameCycleManager::Instance().StartLobbySearch(); }));
      }
      if (p == eGameCycleType::MiniGameWin) {
        StartCoroutine(
            After(claimSeconds, [] { GameCycleManager::Instance().StartLobbyQualified(); }));
      }
    }));
    m_Subscriptions.push_back(
        MiniGamesManager::NewMiniGameSelectedListeners.Subscribe([this](eMiniGameType t) {
          announced.push_back(t);
          StartCoroutine(After(rouletteSeconds, [] {
            GameCycleManager::Instance().miniGameSearchCompletedCallback();
          }));
        }));
  }
  void OnDisable() override { m_Subscriptions.clear(); }

 private:
  Engine::Routine After(float i_Seconds, std::function<void()> i_Action) {
    co_await Engine::RealSeconds(i_Seconds);
    i_Action();
  }
  std::vector<Engine::Subscription> m_Subscriptions;
};

// The tournament scene over a quick test configuration: the managers object, the fade, the level
// spawner, the three tournament managers with the recording lobby and the test mini-games, and
// the test player. Configure() may be adjusted before BuildScene().
class TournamentFixture : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Settings.ColorSchemesData.m_ColorSchemeDatas.resize(1);
    config->FadeData.Time = 0.1f;
    config->FadeData.Alpha = 1.0f;
    auto& lobbySettings = config->Settings.Lobby;
    lobbySettings.CharacterCount = {12, 12};
    lobbySettings.Search.DelayFirst = 0.2f;
    lobbySettings.Search.Add = {1, 3};
    lobbySettings.Search.Delay = {0.05f, 0.1f};
    lobbySettings.Search.DelayLast = 0.1f;
    lobbySettings.Qualified.DelayStart = 0.1f;
    lobbySettings.Qualified.DelayPerFall = 0.05f;
    lobbySettings.Qualified.DelayToStartDance = 0.05f;
    lobbySettings.Qualified.DelayToStartSearchNewMiniGame = 0.1f;
    lobbySettings.Qualified.DelayToWinner = 0.2f;
    auto& gameSettings = config->Settings.MiniGames;
    gameSettings.MiniGames = {eMiniGameType::Running, eMiniGameType::PistolDuel,
                              eMiniGameType::MagicDuel, eMiniGameType::Climbing,
                              eMiniGameType::BalloonsWar};
    gameSettings.Running.m_PlayerCount = {4, 6};
    gameSettings.Climbing.m_PlayerCount = {4, 6};
    gameSettings.BalloonWar.m_PlayerCount = {4, 6};
    auto& enemy = config->Characters.CharacterEnemy;
    for (int i = 1; i <= 40; ++i) enemy.Names.m_Names.push_back("c" + std::to_string(i));
    enemy.m_Skins = {"Hero", "Red", "Blue", "Green"};
    config->Characters.CharacterPlayer.m_Skin = "Hero";
    m_Config = config.get();
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
  }

  ZR::Game::Data::GameConfig& Configure() { return *m_Config; }

  void BuildScene() {
    CreateManagers();
    Engine::World::CreationBatch batch(world());
    Engine::GameObject& fadeObject = world().CreateGameObject("Fade");
    fadeObject.AddComponent<Engine::Image>();
    fade = &fadeObject.AddComponent<ZR::Game::UI::CanvasFade>();
    ZR::Game::Managers::GameManager::Instance().m_CanvasFade = fade;

    world().CreateGameObject("Level").AddComponent<LevelSpawner>();
    cycle = &world().CreateGameObject("GameCycle").AddComponent<GameCycleManager>();
    cycle->SetFade(fade);
    games = &world().CreateGameObject("MiniGames").AddComponent<MiniGamesManager>();
    // Every slot filled the way the scene fills it: from a list of contents, here scripted ones.
    std::vector<ZR::Game::Content::MiniGameContents::Loaded> contents;
    for (eMiniGameType type :
         {eMiniGameType::Running, eMiniGameType::PistolDuel, eMiniGameType::MagicDuel,
          eMiniGameType::Climbing, eMiniGameType::BalloonsWar}) {
      contents.push_back({type, std::make_shared<ScriptedContent>(script, type)});
    }
    games->SetPrefabs(ZR::Game::Content::MiniGameContents(std::move(contents)).Prefabs({}));
    lobbyManager = &world().CreateGameObject("Lobby").AddComponent<LobbyManager>();
    lobbyManager->SetLobbyPrefab(LobbyPrefab(lobby));
    player = &world().CreateGameObject("Player").AddComponent<TestPlayer>();
    player->tapToStart = tapToStart;
    player->rouletteSeconds = rouletteSeconds;
  }

  // Frames until the phase is `i_Phase` (at most a simulated minute).
  bool RunUntilPhase(eGameCycleType i_Phase, int i_MaxFrames = 3600) {
    return world().RunUntil([&] { return cycle->GameCycleType() == i_Phase; }, i_MaxFrames);
  }

  // The player's habits, applied when the scene is built.
  bool tapToStart = true;
  float rouletteSeconds = 0.5f;

  std::shared_ptr<LobbyJournal> lobby = std::make_shared<LobbyJournal>();
  std::shared_ptr<MiniGameScript> script = std::make_shared<MiniGameScript>();
  ZR::Game::UI::CanvasFade* fade = nullptr;
  GameCycleManager* cycle = nullptr;
  MiniGamesManager* games = nullptr;
  LobbyManager* lobbyManager = nullptr;
  TestPlayer* player = nullptr;

 private:
  ZR::Game::Data::GameConfig* m_Config = nullptr;
};

}  // namespace TournamentTests
