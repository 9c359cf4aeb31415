// The balloon war's two prize rules: how many balloons a new prize carries (drawn by the settings'
// integer weights) and what a prize of that many balloons is worth.
#pragma once

#include "game/core/MiniGameBalloonWarData.h"

namespace ZR::Game::MiniGames::PrizeRules {

// 1, 2 or 3, drawn with the weights m_Chance1 : m_Chance2 : m_Chance3 from the seeded random
// stream. Negative weights count as 0 (and weights above 2^20 as 2^20); when no weight is positive
// every prize has one balloon.
int GetNewRandomBalloonCount(const Data::PrizeBalloonChanceData& i_Chance);

// Score3 for 3 balloons, Score2 for 2, Score1 for any other count.
int GetScore(const Data::PrizeScoreData& i_Score, int i_Count);

}  // namespace ZR::Game::MiniGames::PrizeRules
