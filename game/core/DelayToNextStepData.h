// The opponents' base delay table: the delay between two actions and the factors applied from a
// step index or a player level on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/core/RangeValue.h"

namespace ZR::Game::Data {

struct ExtraDelayKofStepData {
  int32_t Step = 0;
  float Kof = 1.0f;

  friend void DescribeRecord(Engine::RecordSchema<ExtraDelayKofStepData>& r);
};

struct ExtraDelayKofLevelData {
  int32_t Level = 0;
  float Kof = 1.0f;

  friend void DescribeRecord(Engine::RecordSchema<ExtraDelayKofLevelData>& r);
};

struct DelayToNextStepData {
  RangeValue m_Basic;
  // Expected in ascending order of Step.
  std::vector<ExtraDelayKofStepData> m_ExtraDelayKofSteps;
  std::vector<ExtraDelayKofLevelData> m_ExtraDelayKofLevels;

  friend void DescribeRecord(Engine::RecordSchema<DelayToNextStepData>& r);
};

}  // namespace ZR::Game::Data
