// The JSON fields of the records in MaterialData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/MaterialData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MaterialData>& r) {
  r.Field("GroundEnemy", &MaterialData::GroundEnemy);
  r.Field("GroundPlayer", &MaterialData::GroundPlayer);
  r.Field("Background", &MaterialData::Background);
}

}  // namespace ZR::Game::Data
