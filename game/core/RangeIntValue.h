// An integer range read by many settings: a draw is uniform from Min to Max, both included.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Random.h"

namespace ZR::Game::Data {

struct RangeIntValue {
  int32_t Min = 0;
  int32_t Max = 0;

  RangeIntValue() = default;
  explicit RangeIntValue(int32_t value) : Min(value), Max(value) {}
  RangeIntValue(int32_t min, int32_t max) : Min(min), Max(max) {}

  int32_t Value() const { return Engine::Random::RangeInclusive(Min, Max); }
  RangeIntValue Clone() const { return *this; }
  std::string ToString() const;

  friend void DescribeRecord(Engine::RecordSchema<RangeIntValue>& r);
};

}  // namespace ZR::Game::Data
