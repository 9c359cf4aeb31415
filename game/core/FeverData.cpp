// The JSON fields of the records in FeverData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/FeverData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<FeverData>& r) {
  r.Field("StepCount", &FeverData::StepCount);
  r.Field("DelayToNextStep", &FeverData::DelayToNextStep);
  r.Field("VelocityAdd", &FeverData::VelocityAdd);
  r.Field("StepAdd", &FeverData::StepAdd);
}

}  // namespace ZR::Game::Data
