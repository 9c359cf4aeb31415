// Round settings of the mini-games.
#include "game/tournament/MiniGamesData.h"

namespace ZR::Game::Data {

// Returns a reference into this object, so it must not outlive the data it was asked from.
const RangeIntValue& MiniGamesData::PlayerCountOf(eMiniGameType i_Type) const {
  switch (i_Type) {
    case eMiniGameType::Climbing:
      return ClimbingPlayerCount;
    case eMiniGameType::BalloonsWar:
      return BalloonWarPlayerCount;
    default:
      return RunningPlayerCount;
  }
}

// Starts from the built-in defaults and overwrites what the JSON supplies, so the result is usable
// even when the root is not an accepted object. The reader is tied to o_Report, where problems are
// gathered.
MiniGamesData MiniGamesData::FromJson(const nlohmann::json& i_Json, const std::string& i_File,
                                      AssetReport& o_Report) {
  MiniGamesData data;
  TournamentJsonReader read(i_File, o_Report);
  if (!read.Object(i_Json, "", {"MiniGames", "MiniGameSort", "PlayerCount"})) return data;

  const auto readList = [&](const char* i_Key, std::vector<eMiniGameType>& o_List) {
    const auto found = i_Json.find(i_Key);
    // A missing key is no error; the default list stays.
    if (found == i_Json.end()) return;
    const std::string path = std::string("/") + i_Key;
    if (!found->is_array()) {
      read.Error(path, "expected an array of mini-games");
      return;
    }
    // Entries are gathered in a separate list, so one bad entry drops the whole array and not half
    // of it: if "/MiniGames/2" cannot be read, the default pool remains.
    std::vector<eMiniGameType> list;
    for (size_t i = 0; i < found->size(); ++i) {
      eMiniGameType type{};
      if (!read.MiniGameType((*found)[i], path + "/" + std::to_string(i), type)) return;
      list.push_back(type);
    }
    // An empty array is accepted and replaces the default with an empty list.
    o_List = std::move(list);
  };
  readList("MiniGames", data.MiniGames);
  readList("MiniGameSort", data.MiniGameSort);

  if (const auto counts = i_Json.find("PlayerCount"); counts != i_Json.end()) {
    // The three ranges are read one by one into members that already hold defaults, so leaving out
    // the whole object keeps all three.
    if (read.Object(*counts, "/PlayerCount", {"Running", "Climbing", "BalloonsWar"})) {
      read.Range(*counts, "/PlayerCount", "Running", data.RunningPlayerCount, 0);
      read.Range(*counts, "/PlayerCount", "Climbing", data.ClimbingPlayerCount, 0);
      read.Range(*counts, "/PlayerCount", "BalloonsWar", data.BalloonWarPlayerCount, 0);
    }
  }
  return data;
}

}  // namespace ZR::Game::Data
