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

  friend void DescribeRecord(Engine::RecordSchema<PrizeScoreData>& r) {
    r.Field("Score1", &PrizeScoreData::Score1);
    r.Field("Score2", &PrizeScoreData::Score2);
    r.Field("Score3", &PrizeScoreData::Score3);
  }
};

// The weights count only relative to their sum. The defaults add up to 10, giving odds of 50, 30
// and 20 percent; doubling all three would change nothing, while raising one lowers the share of
// the others.
struct PrizeBalloonChanceData {
  int32_t m_Chance1 = 5;
  int32_t m_Chance2 = 3;
  int32_t m_Chance3 = 2;

  friend void DescribeRecord(Engine::RecordSchema<PrizeBalloonChanceData>& r) {
    r.Field("m_Chance1", &PrizeBalloonChanceData::m_Chance1);
    r.Field("m_Chance2", &PrizeBalloonChanceData::m_Chance2);
    r.Field("m_Chance3", &PrizeBalloonChanceData::m_Chance3);
  }
};

struct MiniGameBalloonWarData {
  int32_t Score = 0;
  PrizeScoreData PrizeScore;
  PrizeBalloonChanceData PrizeBalloonChance;
  RangeIntValue m_PlayerCount;

  // No field has a check here, so keeping Min at or below Max in m_PlayerCount is up to whoever
  // edits the configuration. Score starts at 0, so a real target has to come from there too.
  friend void DescribeRecord(Engine::RecordSchema<MiniGameBalloonWarData>& r) {
    r.Field("Score", &MiniGameBalloonWarData::Score);
    r.Field("PrizeScore", &MiniGameBalloonWarData::PrizeScore);
    r.Field("PrizeBalloonChance", &MiniGameBalloonWarData::PrizeBalloonChance);
    r.Field("m_PlayerCount", &MiniGameBalloonWarData::m_PlayerCount);
  }
};

}  // namespace ZR::Game::Data
