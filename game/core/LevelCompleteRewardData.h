// The coins of a won round: the plain claim, the multiplier after a rewarded video, and the delay
// before the plain claim is offered beside the video.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

struct LevelCompleteRewardData {
  int32_t Simple = 50;
  int32_t RewardX = 3;
  float DelayToNoThanks = 1.0f;

  friend void DescribeRecord(Engine::RecordSchema<LevelCompleteRewardData>& r);
};

}  // namespace ZR::Game::Data
