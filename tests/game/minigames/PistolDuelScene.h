// The pistol duel tests' scene: the tournament managers over a quick configuration whose only
// mini-game is the pistol duel, its template built from the shipped assets through a list of
// contents that holds the duel, with duellists whose skins relay their clip events, hold a gun
// mount and have one loose body part for the hits to push.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/content/MiniGameContents.h"
#include "game/content/PistolDuelContent.h"
#include "game/content/RunningContent.h"
#include "game/core/GameConfigDev.h"
#include "game/core/PrefabLibrary.h"
#include "game/minigames/pistolduel/MiniGamePistolDuel.h"
#include "tests/game/minigames/RaceScene.h"

namespace PistolDuelTests {

using RaceTests::CharacterBase;
using ZR::Game::Content::PistolDuelContent;
using ZR::Game::Content::PistolDuelTemplateData;
using ZR::Game::MiniGames::MiniGamePistolDuel;
using ZR::Game::Objects::GestureSign;
using ZR::Game::Objects::PistolDuelBullet;
using ZR::Game::Objects::PistolDuelCharacterController;
using eType = ZR::Game::Data::GestureType::eType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// A duellist's skin: the runner's (animated body, feet), plus the clip-event relay on the body,
// a gun mount in the hand and a loose chest the hits push.
inline Engine::Prefab DuellistSkinPrefab(std::string name, std::vector<std::string> looks) {
  const Engine::Prefab runner = RaceTests::RunnerSkinPrefab(name, std::move(looks));
  return Engine::Prefab(name, [runner](Engine::GameObject& root) {
    runner.build(root);
    auto& skin = *root.GetComponent<ZR::Game::Characters::SkinBase>();
    Engine::GameObject& body = skin.Animator()->gameObject();
    skin.AnimatorEventSender = &body.AddComponent<ZR::Game::Characters::AnimatorEventSender>();
    Engine::GameObject& hand = root.world().CreateGameObject("LeftHand", &body);
    hand.transform().SetLocalPosition({-0.3f, 0.2f, 0.3f});
    skin.SetPistolDuelMounts(nullptr, &hand.transform());
    Engine::GameObject& chest = root.world().CreateGameObject("Chest", &root);
    chest.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    auto& rigidbody = chest.AddComponent<Engine::Rigidbody>();
    rigidbody.SetUseGravity(false);
    chest.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    skin.Colliders.emplace_back(chest.GetComponent<Engine::SphereCollider>());
  });
}

class DuelFixture : public TournamentTests::TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    auto& config = Configure();
    auto& miniGames = config.Settings.MiniGames;
    miniGames.MiniGames = {eMiniGameType::PistolDuel};
    miniGames.PistolDuel.LiveCount = {3, 3};
    miniGames.PistolDuel.DelayToCheckGameOver = 0.5f;
    SetLevelGestures({eType::LineH, eType::LineV, eType::Circle, eType::Square});
    // The opponent only shoots when a test lets the countdown end; then every 5 s by default.
    config.Characters.CharacterEnemy.DelayToStep.m_Basic = {5.0f, 5.0f};

    auto dev = std::make_unique<ZR::Game::Data::GameConfigDev>();
    const std::vector<std::string> looks = {"Hero", "Red", "Blue", "Green"};
    dev->Prefabs.Skins.m_Skins.push_back({"Duellist", looks});
    ZandrelSDKSlim::PrefabLibrary::Register("Duellist", DuellistSkinPrefab("Duellist", looks));
    ZR::Game::Data::GameConfigDev::SetInstance(std::move(dev));
    templateData = PistolDuelContent::LoadTemplateData(Engine::Assets(AssetsDir()));
  }

  void SetLevelGestures(const std::vector<eType>& gestures) {
    auto& config = Configure();
    config.Levels.m_LevelGesturesData.m_LevelGestures = {{1, gestures, {}}};
    config.GesturesData.gestures.clear();
    for (eType type : gestures) config.GesturesData.gestures.push_back({type, 10, 0.7f, {}});
  }

  // The tournament scene whose rounds are duels from a list of contents holding the duel.
  void BuildDuel() {
    BuildScene();
    player->claimSeconds = 30.0f;
    const Engine::Assets assets(AssetsDir());
    const ZR::Game::Content::MiniGameContents contents(
        {{eMiniGameType::Running, ZR::Game::Content::RunningContent::Load(assets)},
         {eMiniGameType::PistolDuel, PistolDuelContent::Load(assets)}});
    games->SetPrefabs(contents.Prefabs({RaceTests::PlayerPrefab(), RaceTests::EnemyPrefab()}));
  }

  // Frames until the round's duel stands with both duellists hooked up to their skins; null if
  // it never does.
  MiniGamePistolDuel* RunUntilDuel() {
    MiniGamePistolDuel* duel = nullptr;
    const bool ready = world().RunUntil(
        [&] {
          duel = world().FindObjectOfType<MiniGamePistolDuel>();
          if (duel == nullptr) return false;
          for (size_t i = 0; i < 2; ++i) {
            const PistolDuelCharacterController* spot = duel->Spot(i);
            if (spot == nullptr || !spot->IsHookedUp()) return false;
          }
          return true;
        },
        3600);
    return ready ? duel : nullptr;
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3600) {
    return world().RunUntil(done, maxFrames);
  }

  PistolDuelTemplateData templateData;
};

}  // namespace PistolDuelTests
