// The JSON fields of the records in DelayToNextStepData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/core/DelayToNextStepData.h"

#include "engine/assets/AssetLimits.h"
#include "game/core/RangeRules.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<ExtraDelayKofStepData>& r) {
  r.Field("Step", &ExtraDelayKofStepData::Step);
  r.Field("Kof", &ExtraDelayKofStepData::Kof).Range(0.0f, Engine::AssetLimits::kLargestFactor);
}

void DescribeRecord(Engine::RecordSchema<ExtraDelayKofLevelData>& r) {
  r.Field("Level", &ExtraDelayKofLevelData::Level);
  r.Field("Kof", &ExtraDelayKofLevelData::Kof).Range(0.0f, Engine::AssetLimits::kLargestFactor);
}

void DescribeRecord(Engine::RecordSchema<DelayToNextStepData>& r) {
  r.Field("m_Basic", &DelayToNextStepData::m_Basic)
      .Check(RangeWithin<RangeValue>(0.0f, Engine::AssetLimits::kLongestWaitSeconds));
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

}  // namespace ZR::Game::Data
