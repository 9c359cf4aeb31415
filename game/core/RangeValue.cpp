// A float range's text form, as the logs show it, and its record.
#include "game/core/RangeValue.h"

#include "game/core/RangeRules.h"

#include <sstream>

namespace ZR::Game::Data {

std::string RangeValue::ToString() const {
  std::ostringstream out;
  out << "RangeValue min = " << Min << " max = " << Max;
  return out.str();
}

void DescribeRecord(Engine::RecordSchema<RangeValue>& r) {
  r.Field("Min", &RangeValue::Min);
  r.Field("Max", &RangeValue::Max);
  r.Check(ReversedRangeProblem<RangeValue>);
}

}  // namespace ZR::Game::Data
