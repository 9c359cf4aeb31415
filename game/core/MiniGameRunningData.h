// The running race's settings: stones per track, the range of runners, the track spacing.
#pragma once

#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct MiniGameRunningData {
  RangeIntValue StepCount;
  RangeIntValue m_PlayerCount;
  float RoadDeltaPosition = 2.25f;

  template <class V>
  void Visit(V& v) {
    v("StepCount", StepCount);
    v("m_PlayerCount", m_PlayerCount);
    v("RoadDeltaPosition", RoadDeltaPosition);
  }
};

}  // namespace ZR::Game::Data
