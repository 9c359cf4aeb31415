// The JSON fields of the records in ChanceValue.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/ChanceValue.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<ChanceValue>& r) {
  r.Field("Chance", &ChanceValue::Chance);
}

}  // namespace ZR::Game::Data
