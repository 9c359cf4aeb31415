// The balloon war's settings: the target score, the score and balloon weights of prizes, and the
// wanted number of contestants.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"
#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct PrizeScoreData {
  int32_t Score1 = 5;
  int32_t Score2 = 15;
  int32_t Score3 = 25;

  friend void DescribeRecord(Engine::RecordSchema<PrizeScoreData>& r);
};

struct PrizeBalloonChanceData {
  int32_t m_Chance1 = 5;
  int32_t m_Chance2 = 3;
  int32_t m_Chance3 = 2;

  friend void DescribeRecord(Engine::RecordSchema<PrizeBalloonChanceData>& r);
};

struct MiniGameBalloonWarData {
  int32_t Score = 60;
  PrizeScoreData PrizeScore;
  PrizeBalloonChanceData PrizeBalloonChance;
  RangeIntValue m_PlayerCount;

  friend void DescribeRecord(Engine::RecordSchema<MiniGameBalloonWarData>& r);
};

}  // namespace ZR::Game::Data
