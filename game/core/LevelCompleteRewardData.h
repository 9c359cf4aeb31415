// The coins of a won round: the plain claim, the multiplier after a rewarded video, and the delay
// before the plain claim is offered beside the video.
#pragma once

#include <cstdint>

namespace ZR::Game::Data {

struct LevelCompleteRewardData {
  int32_t Simple = 50;
  int32_t RewardX = 3;
  float DelayToNoThanks = 1.0f;

  template <class V>
  void Visit(V& v) {
    v("Simple", Simple);
    v("RewardX", RewardX);
    v("DelayToNoThanks", DelayToNoThanks);
  }
};

}  // namespace ZR::Game::Data
