// The counting rules of a tournament round: how many contestants play a mini-game, how many of
// them qualify, how many survive the qualification lobby, and when a round is the final.
#pragma once

#include "game/core/GameConstants.h"
#include "game/core/RangeIntValue.h"

namespace ZR::Game::Managers {

class RoundRules final {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  // Contestants of a race-like round (running, climbing, balloon wars) drawn from `i_Range` for
  // `i_MaxCount` contestants still in: everyone when the range's minimum reaches them, otherwise
  // an even number of at least 2.
  static int GetPlayerCount(const Data::RangeIntValue& i_Range, int i_MaxCount);
  // The same rule once `i_Draw` (from Min to min(Max, i_MaxCount)) has been drawn.
  static int PlayerCountFromDraw(int i_Draw, int i_MaxCount);

  // Qualifiers of a round of `i_PlayerCount` when `i_Requested` are asked for: at least 1 and at
  // least one fewer than the players, and exactly 1 when everyone still in plays (the final).
  static int QualifiedCount(int i_PlayerCount, int i_Requested, int i_InTournament);

  // Contestants kept after a round: half of those in (at least 2), where 7, 13 and 15 become 8,
  // 14 and 16 so the later rounds keep halving evenly; when everyone played, the round's own
  // qualifiers.
  static int SurvivorTarget(int i_InTournament, int i_RoundPlayerCount, int i_RoundQualifiedCount);

  // The round decides the tournament: one qualifier (or no round) and everyone still in plays.
  static bool IsFinalRound(bool i_HasRound, int i_QualifiedCount, int i_PlayerCount,
                           int i_InTournament);

  // Duels always set two against each other, one of whom goes through.
  static bool IsDuel(eMiniGameType i_Type) {
    return i_Type == eMiniGameType::PistolDuel || i_Type == eMiniGameType::MagicDuel;
  }
  static constexpr int k_DuelPlayerCount = 2;
  static constexpr int k_DuelQualifiedCount = 1;
};

}  // namespace ZR::Game::Managers
