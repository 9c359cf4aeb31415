// The text form of an integer range, as the logs show it.
#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

std::string RangeIntValue::ToString() const {
  return "RangeIntValue min = " + std::to_string(Min) + " max = " + std::to_string(Max);
}

void DescribeRecord(Engine::RecordSchema<RangeIntValue>& r) {
  r.Field("Min", &RangeIntValue::Min);
  r.Field("Max", &RangeIntValue::Max);
}

}  // namespace ZR::Game::Data
