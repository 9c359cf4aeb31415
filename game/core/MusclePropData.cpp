// The JSON fields of the records in MusclePropData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/MusclePropData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MuscleData>& r) {
  r.Field("Group", &MuscleData::Group);
  r.Field("PinWeight", &MuscleData::PinWeight);
  r.Field("MuscleWeight", &MuscleData::MuscleWeight);
  r.Field("MuscleDamper", &MuscleData::MuscleDamper);
}

void DescribeRecord(Engine::RecordSchema<MusclePropData>& r) {
  r.Field("MuscleType", &MusclePropData::MuscleType);
  r.Field("Time", &MusclePropData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("m_PinWeightDefault", &MusclePropData::m_PinWeightDefault);
  r.Field("m_MuscleWeightDefault", &MusclePropData::m_MuscleWeightDefault);
  r.Field("m_MuscleDamperDefault", &MusclePropData::m_MuscleDamperDefault);
  r.Field("m_MuscleDatas", &MusclePropData::m_MuscleDatas);
}

}  // namespace ZR::Game::Data
