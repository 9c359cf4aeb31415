// The JSON fields of the records in TutorialData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/TutorialData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

namespace {

// The hints a tutorial shows in a row; no round lasts for more than a hundred.
constexpr int32_t kMostTutorialSteps = 100;

}  // namespace

void DescribeRecord(Engine::RecordSchema<TutorialData>& r) {
  using Engine::AssetLimits::kLongestWaitSeconds;
  r.Field("Level1DelayFirst", &TutorialData::Level1DelayFirst).Range(0.0f, kLongestWaitSeconds);
  r.Field("Level1DelayOther", &TutorialData::Level1DelayOther).Range(0.0f, kLongestWaitSeconds);
  r.Field("Level1StepCount", &TutorialData::Level1StepCount).Range(0, kMostTutorialSteps);
  r.Field("LevelOtherDelayFirst", &TutorialData::LevelOtherDelayFirst)
      .Range(0.0f, kLongestWaitSeconds);
  r.Field("LevelOtherDelayOther", &TutorialData::LevelOtherDelayOther)
      .Range(0.0f, kLongestWaitSeconds);
  r.Field("LevelOtherStepCount", &TutorialData::LevelOtherStepCount).Range(0, kMostTutorialSteps);
}

}  // namespace ZR::Game::Data
