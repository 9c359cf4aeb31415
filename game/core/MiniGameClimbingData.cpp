// The JSON fields of the records in MiniGameClimbingData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGameClimbingData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGameClimbingData>& r) {
  r.Field("StepCount", &MiniGameClimbingData::StepCount);
  r.Field("m_PlayerCount", &MiniGameClimbingData::m_PlayerCount);
}

}  // namespace ZR::Game::Data
