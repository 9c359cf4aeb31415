// A probability read by settings: true when a uniform draw in [0, 1] is at most Chance.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "engine/core/Random.h"

namespace ZR::Game::Data {

struct ChanceValue {
  float Chance = 0.0f;

  ChanceValue() = default;
  explicit ChanceValue(float chance) : Chance(chance) {}

  bool Value() const { return Engine::Random::Value() <= Chance; }
  ChanceValue Clone() const { return *this; }

  friend void DescribeRecord(Engine::RecordSchema<ChanceValue>& r);
};

}  // namespace ZR::Game::Data
