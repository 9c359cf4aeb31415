// One muscle profile of the active-ragdoll puppet, applied to a skin when its character enters a
// situation: default pin weight, muscle weight and damper, with overrides per muscle group.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Data {

// The puppet's muscle groups.
enum class eMuscleGroup : int32_t { Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop };

struct MuscleData {
  eMuscleGroup Group = eMuscleGroup::Hips;
  float PinWeight = 1.0f;
  float MuscleWeight = 1.0f;
  float MuscleDamper = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("Group", Group);
    v("PinWeight", PinWeight);
    v("MuscleWeight", MuscleWeight);
    v("MuscleDamper", MuscleDamper);
  }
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

  template <class V>
  void Visit(V& v) {
    v("MuscleType", MuscleType);
    v("Time", Time);
    v("m_PinWeightDefault", m_PinWeightDefault);
    v("m_MuscleWeightDefault", m_MuscleWeightDefault);
    v("m_MuscleDamperDefault", m_MuscleDamperDefault);
    v("m_MuscleDatas", m_MuscleDatas);
  }

 private:
  const MuscleData* Find(eMuscleGroup group) const {
    return GameConstants::FindByType(m_MuscleDatas, &MuscleData::Group, group);
  }
};

}  // namespace ZR::Game::Data

template <>
struct ZandrelSDKSlim::EnumNames<ZR::Game::Data::eMuscleGroup> {
  using E = ZR::Game::Data::eMuscleGroup;
  static constexpr std::array kMembers{
      GG_ENUM_MEMBER(E, Hips), GG_ENUM_MEMBER(E, Spine), GG_ENUM_MEMBER(E, Head),
      GG_ENUM_MEMBER(E, Arm),  GG_ENUM_MEMBER(E, Hand),  GG_ENUM_MEMBER(E, Leg),
      GG_ENUM_MEMBER(E, Foot), GG_ENUM_MEMBER(E, Tail),  GG_ENUM_MEMBER(E, Prop)};
};
