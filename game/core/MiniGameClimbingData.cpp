// The JSON fields of the records in MiniGameClimbingData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGameClimbingData.h"

#include "game/core/RangeRules.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGameClimbingData>& r) {
  r.Field("StepCount", &MiniGameClimbingData::StepCount).Check(RangeWithin<RangeIntValue>(0, 200));
  r.Field("m_PlayerCount", &MiniGameClimbingData::m_PlayerCount)
      .Check(RangeWithin<RangeIntValue>(0, 100));
}

}  // namespace ZR::Game::Data
