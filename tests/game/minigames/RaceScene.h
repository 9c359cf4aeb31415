// The race tests' scene: the tournament managers of the phase-walk tests over a quick
// configuration whose only mini-game is the running race, its templates filled in from the game's
// list of built mini-games over the shipped assets, with
// runners whose skins have feet (a body node under the skin and two feet beside it). The player's
// character reaching its outcome is passed on to the game cycle, as the scene's wiring does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Subscription.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/SkinSimple.h"
#include "game/content/MiniGameContents.h"
#include "game/content/RunningContent.h"
#include "game/core/GameConfigDev.h"
#include "game/core/PrefabLibrary.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/minigames/running/Step.h"
#include "tests/game/characters/CharacterTestWorld.h"
#include "tests/game/tournament/TournamentScene.h"

namespace RaceTests {

using ZR::Game::Characters::CharacterBase;
using ZR::Game::Characters::CharacterEnemy;
using ZR::Game::Characters::CharacterFoot;
using ZR::Game::Characters::CharacterPlayer;
using ZR::Game::Content::RunningContent;
using ZR::Game::Content::RunningTemplateData;
using ZR::Game::MiniGames::MiniGameRunning;
using ZR::Game::MiniGames::Road;
using ZR::Game::MiniGames::Step;
using eType = ZR::Game::Data::GestureType::eType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// A runner's skin: the skin on the root, the animated body on a child, the feet beside it (so a
// glide of the body does not carry the feet along).
inline Engine::Prefab RunnerSkinPrefab(std::string name, std::vector<std::string> looks) {
  return Engine::Prefab(std::move(name), [looks](Engine::GameObject& root) {
    Engine::World& world = root.world();
    auto& skin = root.AddComponent<ZR::Game::Characters::SkinSimple>();
    Engine::GameObject& body = world.CreateGameObject("Body", &root);
    body.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& animator = body.AddComponent<Engine::Animator>();
    animator.SetController(CharacterTests::CharacterController());
    skin.SetAnimator(&animator);
    CharacterFoot* feet[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject& foot = world.CreateGameObject(i == 0 ? "LeftFoot" : "RightFoot", &root);
      foot.transform().SetLocalPosition({i == 0 ? -0.2f : 0.2f, 0.1f, 0.0f});
      auto& rigidbody = foot.AddComponent<Engine::Rigidbody>();
      rigidbody.SetUseGravity(false);
      feet[i] = &foot.AddComponent<CharacterFoot>();
      feet[i]->SetBody(&rigidbody);
    }
    skin.SetFeet(feet[0], feet[1]);
    for (const std::string& look : looks) {
      skin.AddSkinData({look, {&world.CreateGameObject(look, &root)}});
    }
  });
}

inline Engine::Prefab PlayerPrefab() {
  return Engine::Prefab("Player",
                        [](Engine::GameObject& root) { root.AddComponent<CharacterPlayer>(); });
}

inline Engine::Prefab EnemyPrefab() {
  return Engine::Prefab("Enemy",
                        [](Engine::GameObject& root) { root.AddComponent<CharacterEnemy>(); });
}

class RaceFixture : public TournamentTests::TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    auto& config = Configure();
    auto& miniGames = config.Settings.MiniGames;
    miniGames.MiniGames = {eMiniGameType::Running};
    miniGames.Running.m_PlayerCount = {4, 4};
    miniGames.Running.StepCount = {3, 3};
    SetLevelGestures({eType::LineH, eType::LineV, eType::Circle});
    // Opponents stride every 0.3 s once the countdown ends (tests that decide the order keep it
    // from ending).
    config.Characters.CharacterEnemy.DelayToStep.m_Basic = {0.3f, 0.3f};

    auto dev = std::make_unique<ZR::Game::Data::GameConfigDev>();
    const std::vector<std::string> looks = {"Hero", "Red", "Blue", "Green"};
    dev->Prefabs.Skins.m_Skins.push_back({"Runner", looks});
    // The skins get what the built mini-games add to a body, as the game's skins do.
    const Engine::Prefab skin = RunnerSkinPrefab("Runner", looks);
    ZandrelSDKSlim::PrefabLibrary::Register(
        "Runner", Engine::Prefab("Runner", [skin, contents = m_Contents](Engine::GameObject& root) {
          skin.build(root);
          if (auto* built = root.GetComponent<ZR::Game::Characters::SkinBase>()) {
            contents->TweakSkin(*built);
          }
        }));
    ZR::Game::Data::GameConfigDev::SetInstance(std::move(dev));

    Step::k_LastPlayerGesture = eType::None;
    templateData = RunningContent::LoadTemplateData(Engine::Assets(AssetsDir()));
  }

  // The only level's gestures, each with the same weight in the catalogue.
  void SetLevelGestures(const std::vector<eType>& gestures) {
    auto& config = Configure();
    config.Levels.m_LevelGesturesData.m_LevelGestures = {{1, gestures, {}}};
    config.GesturesData.gestures.clear();
    for (eType type : gestures) config.GesturesData.gestures.push_back({type, 10, 0.7f, {}});
  }

  // The tournament scene with the game's mini-games, filled in from the game's list of built
  // mini-games (the race is the only one the configuration draws).
  void BuildRace() {
    BuildScene();
    // The result is claimed late, so a race's later finishers are still counted.
    player->claimSeconds = 30.0f;
    games->SetPrefabs(m_Contents->Prefabs({PlayerPrefab(), EnemyPrefab()}));
  }

  // Frames until the race of this round stands with its runners and their skins; null if it
  // never does.
  MiniGameRunning* RunUntilRace() {
    MiniGameRunning* race = nullptr;
    const bool ready = world().RunUntil(
        [&] {
          race = world().FindObjectOfType<MiniGameRunning>();
          if (race == nullptr || race->Roads().empty()) return false;
          for (const auto& road : race->Roads()) {
            if (!road || !road->Character() || !road->Character()->Skin()) return false;
          }
          return true;
        },
        3600);
    return ready ? race : nullptr;
  }

  // Frames until the condition holds (at most a simulated minute).
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3600) {
    return world().RunUntil(done, maxFrames);
  }

  RunningTemplateData templateData;

 private:
  std::shared_ptr<const ZR::Game::Content::MiniGameContents> m_Contents =
      std::make_shared<const ZR::Game::Content::MiniGameContents>(
          ZR::Game::Content::MiniGameContents::Load(Engine::Assets(AssetsDir())));
};

}  // namespace RaceTests
