// The character branch of the configuration: the player, the opponents, and what all share.
#pragma once

#include "game/core/CharacterBaseData.h"
#include "game/core/CharacterEnemyData.h"
#include "game/core/CharacterPlayerData.h"

namespace ZR::Game::Data {

struct CharactersData {
  CharacterPlayerData CharacterPlayer;
  CharacterEnemyData CharacterEnemy;
  Data::CharacterBaseData CharacterBase;

  void InitNewGame() { CharacterEnemy.InitNewGame(); }

  template <class V>
  void Visit(V& v) {
    v("CharacterPlayer", CharacterPlayer);
    v("CharacterEnemy", CharacterEnemy);
    v("CharacterBase", CharacterBase);
  }
};

}  // namespace ZR::Game::Data
