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

  friend void DescribeRecord(Engine::RecordSchema<ExtraDelayKofStepData>& r) {
    r.Field("Step", &ExtraDelayKofStepData::Step);
    r.Field("Kof", &ExtraDelayKofStepData::Kof);
  }
};

struct ExtraDelayKofLevelData {
  int32_t Level = 0;
  float Kof = 1.0f;

  friend void DescribeRecord(Engine::RecordSchema<ExtraDelayKofLevelData>& r) {
    r.Field("Level", &ExtraDelayKofLevelData::Level);
    r.Field("Kof", &ExtraDelayKofLevelData::Kof);
  }
};

struct DelayToNextStepData {
  RangeValue m_Basic;
  // Expected in ascending order of Step.
  std::vector<ExtraDelayKofStepData> m_ExtraDelayKofSteps;
  std::vector<ExtraDelayKofLevelData> m_ExtraDelayKofLevels;

  friend void DescribeRecord(Engine::RecordSchema<DelayToNextStepData>& r) {
    r.Field("m_Basic", &DelayToNextStepData::m_Basic);
    r.Field("m_ExtraDelayKofSteps", &DelayToNextStepData::m_ExtraDelayKofSteps)
        .Check(
            [](const std::vector<ExtraDelayKofStepData>& steps) {
              for (size_t i = 1; i < steps.size(); ++i) {
                if (steps[i].Step < steps[i - 1].Step) return false;
              }
              return true;
            },
            "entries must be in ascending order of Step");
    r.Field("m_ExtraDelayKofLevels", &DelayToNextStepData::m_ExtraDelayKofLevels);
  }
};

}  // namespace ZR::Game::Data
