// The magic duel tests' scene: the race tests' tournament scene and runners' skins, configured
// so that the magic duel is the only mini-game drawn, its template built from the shipped assets
// through a list of contents that holds the duel.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/content/MagicDuelContent.h"
#include "game/content/MiniGameContents.h"
#include "game/minigames/magicduel/MiniGameMagicDuel.h"
#include "tests/game/minigames/RaceScene.h"

namespace MagicDuelTests {

using RaceTests::CharacterBase;
using ZR::Game::Content::MagicDuelContent;
using ZR::Game::Content::MagicDuelTemplateData;
using ZR::Game::MiniGames::MiniGameMagicDuel;
using ZR::Game::Objects::GestureSign;
using ZR::Game::Objects::MagicCharacterData;
using ZR::Game::Objects::MagicDuelLaser;
using eType = ZR::Game::Data::GestureType::eType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

class MagicDuelFixture : public RaceTests::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    auto& config = Configure();
    auto& miniGames = config.Settings.MiniGames;
    miniGames.MiniGames = {eMiniGameType::MagicDuel};
    miniGames.MagicDuel.WinCount = 4;
    miniGames.MagicDuel.DelayToSetGameOver = 0.5f;
    miniGames.MagicDuel.DelayToStartAttack = 0.2f;
    SetLevelGestures({eType::LineH, eType::LineV, eType::Circle, eType::Square});
    // The opponent only casts when a test lets the countdown end; then every 5 s by default.
    config.Characters.CharacterEnemy.DelayToStep.m_Basic = {5.0f, 5.0f};
    duelData = MagicDuelContent::LoadTemplateData(Engine::Assets(AssetsDir()));
  }

  // The tournament scene whose rounds are magic duels.
  void BuildDuel() {
    BuildScene();
    player->claimSeconds = 30.0f;
    const ZR::Game::Content::MiniGameContents contents(
        {{eMiniGameType::MagicDuel, MagicDuelContent::Load(Engine::Assets(AssetsDir()))}});
    games->SetPrefabs(contents.Prefabs({RaceTests::PlayerPrefab(), RaceTests::EnemyPrefab()}));
  }

  // Frames until the round's duel stands with both casters in their skins; null if it never does.
  MiniGameMagicDuel* RunUntilDuel() {
    MiniGameMagicDuel* duel = nullptr;
    const bool ready = RunUntil([&] {
      duel = world().FindObjectOfType<MiniGameMagicDuel>();
      if (duel == nullptr) return false;
      for (size_t i = 0; i < 2; ++i) {
        const CharacterBase* character = duel->Duellist(i).Character.Get();
        if (character == nullptr || character->Skin() == nullptr) return false;
      }
      return true;
    });
    return ready ? duel : nullptr;
  }

  MagicDuelTemplateData duelData;
};

}  // namespace MagicDuelTests
