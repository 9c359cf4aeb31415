// The character branch of the configuration: the player, the opponents, and what all share.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/CharacterBaseData.h"
#include "game/core/CharacterEnemyData.h"
#include "game/core/CharacterPlayerData.h"

namespace ZR::Game::Data {

struct CharactersData {
  CharacterPlayerData CharacterPlayer;
  CharacterEnemyData CharacterEnemy;
  Data::CharacterBaseData CharacterBase;

  void InitNewGame() { CharacterEnemy.InitNewGame(); }

  friend void DescribeRecord(Engine::RecordSchema<CharactersData>& r);
};

}  // namespace ZR::Game::Data
