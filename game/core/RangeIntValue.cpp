// An integer range's text form, as the logs show it, and its record.
#include "game/core/RangeIntValue.h"

#include "game/core/RangeRules.h"

namespace ZR::Game::Data {

std::string RangeIntValue::ToString() const {
  return "RangeIntValue min = " + std::to_string(Min) + " max = " + std::to_string(Max);
}

void DescribeRecord(Engine::RecordSchema<RangeIntValue>& r) {
  r.Field("Min", &RangeIntValue::Min);
  r.Field("Max", &RangeIntValue::Max);
  r.Check(ReversedRangeProblem<RangeIntValue>);
}

}  // namespace ZR::Game::Data
