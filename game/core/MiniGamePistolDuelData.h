// The pistol duel's settings: lives (and signs) per duellist, and the pause before the outcome.
#pragma once

#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct MiniGamePistolDuelData {
  RangeIntValue LiveCount;
  float DelayToCheckGameOver = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("LiveCount", LiveCount);
    v("DelayToCheckGameOver", DelayToCheckGameOver);
  }
};

}  // namespace ZR::Game::Data
