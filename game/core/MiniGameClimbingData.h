// The climbing race's settings: hooks per road and the wanted number of climbers.
#pragma once

#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct MiniGameClimbingData {
  RangeIntValue StepCount;
  RangeIntValue m_PlayerCount;

  template <class V>
  void Visit(V& v) {
    v("StepCount", StepCount);
    v("m_PlayerCount", m_PlayerCount);
  }
};

}  // namespace ZR::Game::Data
