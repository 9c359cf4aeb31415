// The magic duel's settings: the lead in hits that decides it and its two pauses.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

struct MiniGameMagicDuelData {
  int32_t WinCount = 4;
  float DelayToSetGameOver = 0.0f;
  float DelayToStartAttack = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<MiniGameMagicDuelData>& r);
};

}  // namespace ZR::Game::Data
