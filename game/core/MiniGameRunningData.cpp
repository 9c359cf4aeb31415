// The JSON fields of the records in MiniGameRunningData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/core/MiniGameRunningData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGameRunningData>& r) {
  r.Field("StepCount", &MiniGameRunningData::StepCount);
  r.Field("m_PlayerCount", &MiniGameRunningData::m_PlayerCount);
  r.Field("RoadDeltaPosition", &MiniGameRunningData::RoadDeltaPosition);
}

}  // namespace ZR::Game::Data
