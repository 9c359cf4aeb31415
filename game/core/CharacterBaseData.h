// Settings shared by every character: the muscle profiles of the ragdoll puppet.
#pragma once

#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/core/GameConstants.h"
#include "game/core/MusclePropData.h"

namespace ZR::Game::Data {

struct CharacterBaseData {
  std::vector<MusclePropData> m_MuscleProps;

  // The first profile for that situation, or null (the caller then keeps the current muscles).
  const MusclePropData* GetMuscleProp(GameConstants::eMusclePropType type) const {
    return GameConstants::FindByType(m_MuscleProps, &MusclePropData::MuscleType, type);
  }

  friend void DescribeRecord(Engine::RecordSchema<CharacterBaseData>& r);
};

}  // namespace ZR::Game::Data
