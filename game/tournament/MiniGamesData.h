// Round settings of the mini-games: the pool of a tournament, the fixed opening order of a fresh
// install, and the contestant ranges of the race-like mini-games (duels are always two).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tournament/PendingCoreTypes.h"
#include "game/tournament/TournamentJsonReader.h"

namespace ZR::Game::Data {

struct MiniGamesData {
  using eMiniGameType = GameConstants::eMiniGameType;

  std::vector<eMiniGameType> MiniGames{eMiniGameType::Running, eMiniGameType::PistolDuel,
                                       eMiniGameType::MagicDuel, eMiniGameType::Climbing,
                                       eMiniGameType::BalloonsWar};
  std::vector<eMiniGameType> MiniGameSort{eMiniGameType::Running, eMiniGameType::PistolDuel,
                                          eMiniGameType::Climbing};
  RangeIntValue RunningPlayerCount{4, 8};
  RangeIntValue ClimbingPlayerCount{4, 6};
  RangeIntValue BalloonWarPlayerCount{4, 6};

  // The contestant range of a race-like mini-game (running for anything else).
  const RangeIntValue& PlayerCountOf(eMiniGameType i_Type) const;

  static MiniGamesData FromJson(const nlohmann::json& i_Json, const std::string& i_File,
                                AssetReport& o_Report);
};

}  // namespace ZR::Game::Data
