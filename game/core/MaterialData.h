// The three shared materials the colour schemes change: the opponents' ground, the player's
// ground and the background. Renderers hold the same pointers, so a change shows on all of them.
#pragma once

#include <memory>

#include "engine/assets/RecordSchema.h"
#include "engine/render/Material.h"
#include "game/core/MaterialCodec.h"
#include "game/core/eCharacterType.h"

namespace ZR::Game::Data {

struct MaterialData {
  std::shared_ptr<Engine::Material> GroundEnemy = std::make_shared<Engine::Material>("GroundEnemy");
  std::shared_ptr<Engine::Material> GroundPlayer =
      std::make_shared<Engine::Material>("GroundPlayer");
  std::shared_ptr<Engine::Material> Background = std::make_shared<Engine::Material>("Background");

  // The player's ground for the player's character, the opponents' ground for every other type.
  const std::shared_ptr<Engine::Material>& GetGround(Characters::eCharacterType type) const {
    return type == Characters::eCharacterType::Player ? GroundPlayer : GroundEnemy;
  }

  friend void DescribeRecord(Engine::RecordSchema<MaterialData>& r);
};

}  // namespace ZR::Game::Data
