// The drawing tutorial's pacing on level 1 and on every other level.
#pragma once

#include <cstdint>

namespace ZR::Game::Data {

struct TutorialData {
  float Level1DelayFirst = 0.0f;
  float Level1DelayOther = 0.0f;
  int32_t Level1StepCount = 0;
  float LevelOtherDelayFirst = 0.0f;
  float LevelOtherDelayOther = 0.0f;
  int32_t LevelOtherStepCount = 0;

  template <class V>
  void Visit(V& v) {
    v("Level1DelayFirst", Level1DelayFirst);
    v("Level1DelayOther", Level1DelayOther);
    v("Level1StepCount", Level1StepCount);
    v("LevelOtherDelayFirst", LevelOtherDelayFirst);
    v("LevelOtherDelayOther", LevelOtherDelayOther);
    v("LevelOtherStepCount", LevelOtherStepCount);
  }
};

}  // namespace ZR::Game::Data
