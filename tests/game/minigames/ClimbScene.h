// The climbing tests' scene: the tournament managers over a quick configuration whose only
// mini-game is the climb, its template built from the shipped assets through a list of contents
// that holds the climb, with climbers whose skins are the race tests' runners given what the
// climb adds to every body (fists, the hand IK driver, a ragdoll).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/characters/CharacterSignals.h"
#include "game/content/ClimbingContent.h"
#include "game/content/MiniGameContents.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabLibrary.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/climbing/MiniGameClimbing.h"
#include "tests/game/minigames/RaceScene.h"

namespace ClimbTests {

using RaceTests::CharacterBase;
using ZR::Game::Content::ClimbingContent;
using ZR::Game::Content::ClimbingTemplateData;
using ZR::Game::MiniGames::MiniGameClimbing;
using ZR::Game::Objects::ClimbHook;
using ZR::Game::Objects::ClimbRoad;
using ZR::Game::Objects::GestureSign;
using eType = ZR::Game::Data::GestureType::eType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

class ClimbFixture : public TournamentTests::TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    auto& config = Configure();
    auto& miniGames = config.Settings.MiniGames;
    miniGames.MiniGames = {eMiniGameType::Climbing};
    miniGames.Climbing.m_PlayerCount = {4, 4};
    miniGames.Climbing.StepCount = {5, 5};
    SetLevelGestures({eType::LineH, eType::LineV, eType::Circle});
    // The opponents climb only when a test lets the countdown end; then every 5 s by default.
    config.Characters.CharacterEnemy.DelayToStep.m_Basic = {5.0f, 5.0f};

    templateData = ClimbingContent::LoadTemplateData(Engine::Assets(AssetsDir()));
    auto dev = std::make_unique<ZR::Game::Data::GameConfigDev>();
    const std::vector<std::string> looks = {"Hero", "Red", "Blue", "Green"};
    dev->Prefabs.Skins.m_Skins.push_back({"Climber", looks});
    const Engine::Prefab runner = RaceTests::RunnerSkinPrefab("Climber", looks);
    ZandrelSDKSlim::PrefabLibrary::Register(
        "Climber",
        Engine::Prefab("Climber", [runner, skin = templateData.Skin](Engine::GameObject& root) {
          runner.build(root);
          if (auto* built = root.GetComponent<ZR::Game::Characters::SkinBase>()) {
            ClimbingContent::ApplySkin(*built, skin);
          }
        }));
    ZR::Game::Data::GameConfigDev::SetInstance(std::move(dev));
  }

  void SetLevelGestures(const std::vector<eType>& gestures) {
    auto& config = Configure();
    config.Levels.m_LevelGesturesData.m_LevelGestures = {{1, gestures, {}}};
    config.GesturesData.gestures.clear();
    for (eType type : gestures) config.GesturesData.gestures.push_back({type, 10, 0.7f, {}});
  }

  // The tournament scene whose rounds are climbs, from a list of contents holding the climb.
  void BuildClimb() {
    BuildScene();
    player->claimSeconds = 30.0f;
    const ZR::Game::Content::MiniGameContents contents(
        {{eMiniGameType::Climbing, std::make_shared<const ClimbingContent>(templateData)}});
    games->SetPrefabs(contents.Prefabs({RaceTests::PlayerPrefab(), RaceTests::EnemyPrefab()}));
  }

  // Frames until the round's climb stands with every climber hanging from its first two hooks;
  // null if it never does.
  MiniGameClimbing* RunUntilHanging() {
    MiniGameClimbing* climb = nullptr;
    const bool ready = world().RunUntil(
        [&] {
          climb = world().FindObjectOfType<MiniGameClimbing>();
          if (climb == nullptr || climb->Roads().empty()) return false;
          for (const auto& road : climb->Roads()) {
            if (!road || !road->Character() || !road->Character()->Skin()) return false;
            if (road->Index() < 1) return false;
          }
          return true;
        },
        3600);
    return ready ? climb : nullptr;
  }

  // The end of the start countdown, as the countdown raises it.
  static void EndCountdown() {
    ZR::Game::Managers::GameManager::Instance().LevelStarted();
    ZR::Game::Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  }

  static void Draw(eType type) {
    ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(type);
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3600) {
    return world().RunUntil(done, maxFrames);
  }

  ClimbingTemplateData templateData;
};

}  // namespace ClimbTests
