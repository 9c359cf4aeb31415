// The three shared materials the colour schemes change: the opponents' ground, the player's
// ground and the background.
#pragma once

#include "game/core/Material.h"
#include "game/core/eCharacterType.h"

namespace ZR::Game::Data {

struct MaterialData {
  Material GroundEnemy;
  Material GroundPlayer;
  Material Background;

  // The player's ground for the player's character, the opponents' ground for every other type.
  Material& GetGround(Characters::eCharacterType type) {
    return type == Characters::eCharacterType::Player ? GroundPlayer : GroundEnemy;
  }
  const Material& GetGround(Characters::eCharacterType type) const {
    return type == Characters::eCharacterType::Player ? GroundPlayer : GroundEnemy;
  }

  template <class V>
  void Visit(V& v) {
    v("GroundEnemy", GroundEnemy);
    v("GroundPlayer", GroundPlayer);
    v("Background", Background);
  }
};

}  // namespace ZR::Game::Data
