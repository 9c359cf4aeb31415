// The climbing race's settings: hooks per road and the wanted number of climbers.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct MiniGameClimbingData {
  RangeIntValue StepCount;
  RangeIntValue m_PlayerCount;

  friend void DescribeRecord(Engine::RecordSchema<MiniGameClimbingData>& r);
};

}  // namespace ZR::Game::Data
