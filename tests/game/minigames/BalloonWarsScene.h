// The balloon war tests' scene: the tournament managers over a quick configuration whose only
// mini-game is the balloon war, its template built from the shipped assets through a list of
// contents that holds it, with contestants whose skins relay their clip events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/content/BalloonWarsContent.h"
#include "game/content/MiniGameContents.h"
#include "game/content/RunningContent.h"
#include "game/core/GameConfigDev.h"
#include "game/core/PrefabLibrary.h"
#include "game/minigames/balloonwars/BalloonWarBullet.h"
#include "game/minigames/balloonwars/MiniGameBalloonWars.h"
#include "tests/game/minigames/PistolDuelScene.h"
#include "tests/game/minigames/RaceScene.h"

namespace BalloonWarsTests {

using RaceTests::CharacterBase;
using ZR::Game::Content::BalloonWarsContent;
using ZR::Game::Content::BalloonWarsTemplateData;
using ZR::Game::MiniGames::MiniGameBalloonWars;
using ZR::Game::Objects::Balloon;
using ZR::Game::Objects::BalloonCharacter;
using ZR::Game::Objects::BalloonPrize;
using ZR::Game::Objects::BalloonWarBullet;
using eType = ZR::Game::Data::GestureType::eType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// The race tests' scene (managers, gesture set, frame helpers) with the balloon war as the only
// mini-game and shooters for skins.
class BalloonWarsFixture : public RaceTests::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    auto& config = Configure();
    auto& miniGames = config.Settings.MiniGames;
    miniGames.MiniGames = {eMiniGameType::BalloonsWar};
    miniGames.BalloonWar.m_PlayerCount = {4, 4};
    miniGames.BalloonWar.Score = 30;
    SetLevelGestures({eType::LineH, eType::LineV, eType::Circle, eType::Square});
    // The opponents stay quiet unless a test gives them a pace.
    config.Characters.CharacterEnemy.DelayToStep.m_Basic = {1000.0f, 1000.0f};

    auto dev = std::make_unique<ZR::Game::Data::GameConfigDev>();
    const std::vector<std::string> looks = {"Hero", "Red", "Blue", "Green"};
    dev->Prefabs.Skins.m_Skins.push_back({"Shooter", looks});
    // The duellists' skins serve: the clip-event relay, and the gun in the skin's own node.
    ZandrelSDKSlim::PrefabLibrary::Register("Shooter",
                                            PistolDuelTests::DuellistSkinPrefab("Shooter", looks));
    ZR::Game::Data::GameConfigDev::SetInstance(std::move(dev));
    warsData = BalloonWarsContent::LoadTemplateData(Engine::Assets(AssetsDir()));
  }

  // The tournament scene whose rounds are balloon wars from a list of contents holding it.
  void BuildBalloonWars() {
    BuildScene();
    player->claimSeconds = 30.0f;
    const Engine::Assets assets(AssetsDir());
    const ZR::Game::Content::MiniGameContents contents(
        {{eMiniGameType::Running, ZR::Game::Content::RunningContent::Load(assets)},
         {eMiniGameType::BalloonsWar, BalloonWarsContent::Load(assets)}});
    games->SetPrefabs(contents.Prefabs({RaceTests::PlayerPrefab(), RaceTests::EnemyPrefab()}));
  }

  // Frames until the round's balloon war stands with every contestant hooked up to its skin;
  // null if it never does. The intro may still be shrinking.
  MiniGameBalloonWars* RunUntilBalloonWars() {
    MiniGameBalloonWars* wars = nullptr;
    const bool ready = RunUntil([&] {
      wars = world().FindObjectOfType<MiniGameBalloonWars>();
      if (wars == nullptr || wars->BalloonCharacters().empty()) return false;
      for (const auto& role : wars->BalloonCharacters()) {
        if (!role || !role->IsHookedUp()) return false;
      }
      return true;
    });
    return ready ? wars : nullptr;
  }

  BalloonWarsTemplateData warsData;
};

}  // namespace BalloonWarsTests
