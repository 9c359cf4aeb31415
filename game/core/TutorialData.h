// The drawing tutorial's pacing on level 1 and on every other level.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

struct TutorialData {
  float Level1DelayFirst = 0.0f;
  float Level1DelayOther = 0.0f;
  int32_t Level1StepCount = 0;
  float LevelOtherDelayFirst = 0.0f;
  float LevelOtherDelayOther = 0.0f;
  int32_t LevelOtherStepCount = 0;

  friend void DescribeRecord(Engine::RecordSchema<TutorialData>& r);
};

}  // namespace ZR::Game::Data
