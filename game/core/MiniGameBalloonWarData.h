// The balloon war's settings: the target score, the score and balloon weights of prizes, and the
// wanted number of contestants.
#pragma once

#include <cstdint>

#include "game/core/RangeIntValue.h"

namespace ZR::Game::Data {

struct PrizeScoreData {
  int32_t Score1 = 5;
  int32_t Score2 = 15;
  int32_t Score3 = 25;

  template <class V>
  void Visit(V& v) {
    v("Score1", Score1);
    v("Score2", Score2);
    v("Score3", Score3);
  }
};

struct PrizeBalloonChanceData {
  int32_t m_Chance1 = 5;
  int32_t m_Chance2 = 3;
  int32_t m_Chance3 = 2;

  template <class V>
  void Visit(V& v) {
    v("m_Chance1", m_Chance1);
    v("m_Chance2", m_Chance2);
    v("m_Chance3", m_Chance3);
  }
};

struct MiniGameBalloonWarData {
  int32_t Score = 0;
  PrizeScoreData PrizeScore;
  PrizeBalloonChanceData PrizeBalloonChance;
  RangeIntValue m_PlayerCount;

  template <class V>
  void Visit(V& v) {
    v("Score", Score);
    v("PrizeScore", PrizeScore);
    v("PrizeBalloonChance", PrizeBalloonChance);
    v("m_PlayerCount", m_PlayerCount);
  }
};

}  // namespace ZR::Game::Data
