// The prize rules of the balloon war.
#include "game/minigames/balloonwars/PrizeRules.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace ZR::Game::MiniGames::PrizeRules {

int GetNewRandomBalloonCount(const Data::PrizeBalloonChanceData& i_Chance) {
  // Clamped so the total of three weights always fits the draw's integer range.
  constexpr int kMaxWeight = 1 << 20;
  const int one = std::clamp(i_Chance.m_Chance1, 0, kMaxWeight);
  const int two = std::clamp(i_Chance.m_Chance2, 0, kMaxWeight);
  const int three = std::clamp(i_Chance.m_Chance3, 0, kMaxWeight);
  const int total = one + two + three;
  // Without a positive weight there is nothing to draw from (the draw's range would be empty).
  if (total <= 0) return 1;
  const int r = Engine::Random::Below(total);
  if (r < one) return 1;
  if (r < one + two) return 2;
  return 3;
}

int GetScore(const Data::PrizeScoreData& i_Score, int i_Count) {
  if (i_Count == 3) return i_Score.Score3;
  if (i_Count == 2) return i_Score.Score2;
  return i_Score.Score1;
}

}  // namespace ZR::Game::MiniGames::PrizeRules
