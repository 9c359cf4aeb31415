// Lobby settings.
#include "game/tournament/LobbyData.h"

namespace ZR::Game::Data {

// Overlays JSON values on a default-constructed LobbyData. Each read names the field to fill and
// its lower limit, and the reader shares the caller's report. A rejected root returns pure
// defaults, while a rejected Search or Qualified section loses only its own values.
LobbyData LobbyData::FromJson(const nlohmann::json& i_Json, const std::string& i_File,
                              AssetReport& o_Report) {
  LobbyData data;
  TournamentJsonReader read(i_File, o_Report);
  if (!read.Object(i_Json, "", {"CharacterCount", "Search", "Qualified", "TimeSearchMiniGame"})) {
    return data;
  }
  // A tournament needs the player and at least one opponent.
  read.Range(i_Json, "", "CharacterCount", data.CharacterCount, 2);
  read.Float(i_Json, "", "TimeSearchMiniGame", data.TimeSearchMiniGame, 0.0f);

  // The section is optional: when the key is absent, the defaults stay and nothing is reported
  // here.
  if (const auto search = i_Json.find("Search"); search != i_Json.end()) {
    if (read.Object(*search, "/Search", {"DelayFirst", "Add", "Delay", "DelayLast"})) {
      read.Float(*search, "/Search", "DelayFirst", data.Search.DelayFirst, 0.0f);
      // The lower limit of 0 lets some arrival steps bring nobody: 0 to 2 passes, while 0 to 0 is
      // caught by the Max check below.
      read.Range(*search, "/Search", "Add", data.Search.Add, 0);
      read.Range(*search, "/Search", "Delay", data.Search.Delay, 0.0f);
      read.Float(*search, "/Search", "DelayLast", data.Search.DelayLast, 0.0f);
      // Arrivals of at most 0 would never fill the lobby.
      if (data.Search.Add.Max < 1) read.Error("/Search/Add/Max", "must be at least 1");
    }
  }
  if (const auto qualified = i_Json.find("Qualified"); qualified != i_Json.end()) {
    if (read.Object(*qualified, "/Qualified",
                    {"DelayStart", "DelayPerFall", "DelayToStartDance",
                     "DelayToStartSearchNewMiniGame", "DelayToWinner"})) {
      QualifiedData& q = data.Qualified;
      read.Float(*qualified, "/Qualified", "DelayStart", q.DelayStart, 0.0f);
      read.Float(*qualified, "/Qualified", "DelayPerFall", q.DelayPerFall, 0.0f);
      read.Float(*qualified, "/Qualified", "DelayToStartDance", q.DelayToStartDance, 0.0f);
      read.Float(*qualified, "/Qualified", "DelayToStartSearchNewMiniGame",
                 q.DelayToStartSearchNewMiniGame, 0.0f);
      read.Float(*qualified, "/Qualified", "DelayToWinner", q.DelayToWinner, 0.0f);
    }
  }
  // Returned even after errors, so a caller must consult the report to learn whether the file was
  // accepted.
  return data;
}

}  // namespace ZR::Game::Data
