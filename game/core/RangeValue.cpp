// The text form of a float range, as the logs show it.
#include "game/core/RangeValue.h"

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
}

}  // namespace ZR::Game::Data
