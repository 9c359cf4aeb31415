// The counting rules of a tournament round.
#include "game/tournament/RoundRules.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace ZR::Game::Managers {

// Stateless arithmetic that sizes a round. GetPlayerCount draws a number and PlayerCountFromDraw
// makes it even; the other rules compare the round's players with everyone still in to treat the
// last round differently.
int RoundRules::GetPlayerCount(const Data::RangeIntValue& i_Range, int i_MaxCount) {
  if (i_Range.Min >= i_MaxCount) return i_MaxCount;
  const int draw = Engine::Random::RangeInclusive(i_Range.Min, std::min(i_Range.Max, i_MaxCount));
  return PlayerCountFromDraw(draw, i_MaxCount);
}

int RoundRules::PlayerCountFromDraw(int i_Draw, int i_MaxCount) {
  int a = std::max(2, i_Draw);
  // Rounds up unless that passes the maximum: a draw of 7 gives 8 when 8 are in, but 6 when only 7
  // are.
  if (a % 2 != 0) a = a + 1 <= i_MaxCount ? a + 1 : a - 1;
  return std::max(2, a);
}

int RoundRules::QualifiedCount(int i_PlayerCount, int i_Requested, int i_InTournament) {
  if (i_PlayerCount == i_InTournament) return 1;
  return std::max(std::min(i_PlayerCount - 1, i_Requested), 1);
}

int RoundRules::SurvivorTarget(int i_InTournament, int i_RoundPlayerCount,
                               int i_RoundQualifiedCount) {
  if (i_RoundPlayerCount == i_InTournament) return i_RoundQualifiedCount;
  // With 31 in, integer halving gives 15, which becomes 16; with 3 in, the floor gives 2.
  const int half = std::max(i_InTournament / 2, 2);
  switch (half) {
    case 7:
      return 8;
    case 13:
      return 14;
    case 15:
      return 16;
    default:
      return half;
  }
}

bool RoundRules::IsFinalRound(bool i_HasRound, int i_QualifiedCount, int i_PlayerCount,
                              int i_InTournament) {
  return (!i_HasRound || i_QualifiedCount == 1) && i_InTournament == i_PlayerCount;
}

}  // namespace ZR::Game::Managers
