// The drawing tutorial's pacing on level 1 and on every other level.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

// Holds two parallel sets of three values, one for level 1 and one for the other levels: a first
// delay, a delay for the rest and a step count. DescribeRecord lists them under their member
// names. A record nobody fills in carries zero delays and zero steps.
struct TutorialData {
  float Level1DelayFirst = 0.0f;
  float Level1DelayOther = 0.0f;
  int32_t Level1StepCount = 0;
  float LevelOtherDelayFirst = 0.0f;
  float LevelOtherDelayOther = 0.0f;
  int32_t LevelOtherStepCount = 0;

  friend void DescribeRecord(Engine::RecordSchema<TutorialData>& r) {
    r.Field("Level1DelayFirst", &TutorialData::Level1DelayFirst);
    r.Field("Level1DelayOther", &TutorialData::Level1DelayOther);
    r.Field("Level1StepCount", &TutorialData::Level1StepCount);
    r.Field("LevelOtherDelayFirst", &TutorialData::LevelOtherDelayFirst);
    r.Field("LevelOtherDelayOther", &TutorialData::LevelOtherDelayOther);
    r.Field("LevelOtherStepCount", &TutorialData::LevelOtherStepCount);
  }
};

}  // namespace ZR::Game::Data
