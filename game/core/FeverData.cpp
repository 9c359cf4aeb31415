// The JSON fields of the records in FeverData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/FeverData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<FeverData>& r) {
  // A quick run longer than a hundred gestures is no run a round holds (0 leaves it out).
  r.Field("StepCount", &FeverData::StepCount).Range(0, 100);
  r.Field("DelayToNextStep", &FeverData::DelayToNextStep)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  // The bar's change per second drains it or holds it (0: the fever lasts the round); a bar that
  // filled by itself would start fevers nobody earned.
  r.Field("VelocityAdd", &FeverData::VelocityAdd).Range(-Engine::AssetLimits::kLargestFactor, 0.0f);
  // One right gesture fills at most the whole bar.
  r.Field("StepAdd", &FeverData::StepAdd).Range(0.0f, 1.0f);
}

}  // namespace ZR::Game::Data
