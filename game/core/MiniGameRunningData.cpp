// The JSON fields of the records in MiniGameRunningData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/core/MiniGameRunningData.h"

#include "game/core/RangeRules.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGameRunningData>& r) {
  r.Field("StepCount", &MiniGameRunningData::StepCount).Check(RangeWithin<RangeIntValue>(0, 200));
  r.Field("m_PlayerCount", &MiniGameRunningData::m_PlayerCount)
      .Check(RangeWithin<RangeIntValue>(0, 100));
  r.Field("RoadDeltaPosition", &MiniGameRunningData::RoadDeltaPosition);
}

}  // namespace ZR::Game::Data
