// Lobby settings: the size of a tournament and the real-time pacing of the lobby's search and
// qualification (unaffected by the time scale). Defaults are the shipped values.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/tournament/PendingCoreTypes.h"
#include "game/tournament/TournamentJsonReader.h"

namespace ZR::Game::Data {

struct SearchData {
  float DelayFirst = 0.6f;        // before the first arrivals
  RangeIntValue Add{1, 3};        // contestants arriving at once
  RangeValue Delay{0.1f, 0.35f};  // between arrivals
  float DelayLast = 0.5f;         // once the lobby is full
};

struct QualifiedData {
  float DelayStart = 0.8f;                     // before the first elimination
  float DelayPerFall = 0.12f;                  // after each elimination (0: all at once)
  float DelayToStartDance = 0.4f;              // before the survivors celebrate
  float DelayToStartSearchNewMiniGame = 1.5f;  // before the next draw
  float DelayToWinner = 0.8f;                  // before the winner is announced
};

struct LobbyData {
  RangeIntValue CharacterCount{16, 30};  // tournament size, player included
  SearchData Search;
  QualifiedData Qualified;
  float TimeSearchMiniGame = 3.0f;  // the roulette's duration

  // Fields missing from `i_Json` keep their defaults; problems go to `o_Report`.
  static LobbyData FromJson(const nlohmann::json& i_Json, const std::string& i_File,
                            AssetReport& o_Report);
};

}  // namespace ZR::Game::Data
