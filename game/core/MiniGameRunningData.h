// The running race's settings: stones per track, the range of runners, the track spacing.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct MiniGameRunningData {
  RangeIntValue StepCount;
  RangeIntValue m_PlayerCount;
  float RoadDeltaPosition = 2.25f;

  friend void DescribeRecord(Engine::RecordSchema<MiniGameRunningData>& r);
};

}  // namespace ZR::Game::Data
