// The JSON fields of the records in FeverProgressData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/core/FeverProgressData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<FeverProgressData>& r) {
  r.Field("NormalColor", &FeverProgressData::NormalColor);
  r.Field("FeverColor", &FeverProgressData::FeverColor);
}

}  // namespace ZR::Game::Data
