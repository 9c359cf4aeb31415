// The pistol duel's settings: lives (and signs) per duellist, and the pause before the outcome.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct MiniGamePistolDuelData {
  RangeIntValue LiveCount;
  float DelayToCheckGameOver = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<MiniGamePistolDuelData>& r);
};

}  // namespace ZR::Game::Data
