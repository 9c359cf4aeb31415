// One muscle profile of the active-ragdoll puppet, applied to a skin when its character enters a
// situation: default pin weight, muscle weight and damper, with overrides per muscle group.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/MuscleGroupNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/physics/Puppet.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Data {

// The puppet's muscle groups, as the ragdoll kit names them.
using eMuscleGroup = Engine::MuscleGroup;

struct MuscleData {
  eMuscleGroup Group = eMuscleGroup::Hips;
  float PinWeight = 1.0f;
  float MuscleWeight = 1.0f;
  float MuscleDamper = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<MuscleData>& r);
};

struct MusclePropData {
  GameConstants::eMusclePropType MuscleType = GameConstants::eMusclePropType::Lobby;
  // Seconds the change to this profile takes; 0 or less applies it at once.
  float Time = 0.0f;
  float m_PinWeightDefault = 1.0f;
  float m_MuscleWeightDefault = 1.0f;
  float m_MuscleDamperDefault = 0.0f;
  std::vector<MuscleData> m_MuscleDatas;

  // The first override of that group, else the profile's default.
  float GetPinWeight(eMuscleGroup group) const {
    const MuscleData* d = Find(group);
    return d ? d->PinWeight : m_PinWeightDefault;
  }
  float GetMuscleWeight(eMuscleGroup group) const {
    const MuscleData* d = Find(group);
    return d ? d->MuscleWeight : m_MuscleWeightDefault;
  }
  float GetMuscleDamper(eMuscleGroup group) const {
    const MuscleData* d = Find(group);
    return d ? d->MuscleDamper : m_MuscleDamperDefault;
  }

  friend void DescribeRecord(Engine::RecordSchema<MusclePropData>& r);

 private:
  const MuscleData* Find(eMuscleGroup group) const {
    return GameConstants::FindByType(m_MuscleDatas, &MuscleData::Group, group);
  }
};

}  // namespace ZR::Game::Data
