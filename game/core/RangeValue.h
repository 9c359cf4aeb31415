// A float range read by many settings: a draw is uniform between Min and Max, both included.
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Random.h"

namespace ZR::Game::Data {

struct RangeValue {
  float Min = 0.0f;
  float Max = 0.0f;

  RangeValue() = default;
  explicit RangeValue(float value) : Min(value), Max(value) {}
  RangeValue(float min, float max) : Min(min), Max(max) {}

  float Value() const { return Engine::Random::RangeInclusive(Min, Max); }
  RangeValue Clone() const { return *this; }
  std::string ToString() const;

  friend void DescribeRecord(Engine::RecordSchema<RangeValue>& r);
};

}  // namespace ZR::Game::Data
