// The computer contestants' name and skin pools: no two opponents of one tournament share a skin
// (or a name) until the pool runs out. The opponents' timing fields join this record with the
// character behaviour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tournament/NamesData.h"
#include "game/tournament/TournamentJsonReader.h"

namespace ZR::Game::Data {

class CharacterEnemyData {
 public:
  CharacterEnemyData() = default;
  CharacterEnemyData(std::vector<std::string> i_Skins, std::vector<std::string> i_Names)
      : Names(std::move(i_Names)), m_Skins(std::move(i_Skins)) {}

  // A new tournament: every configured skin but the player's own becomes free, in order, and all
  // names become free.
  void InitNewGame(const std::string& i_PlayerSkinName);
  // A random free skin, removed from the pool; an empty pool is refilled first (which frees the
  // names too). Empty when no skin other than the player's is configured.
  std::string GetNewSkinName(const std::string& i_PlayerSkinName);

  const std::vector<std::string>& Skins() const { return m_Skins; }
  const std::vector<std::string>& CurrentSkins() const { return m_CurrentSkins; }

  NamesData Names;

  // {"Skins": [...], "Names": [...]}; missing lists stay empty.
  static CharacterEnemyData FromJson(const nlohmann::json& i_Json, const std::string& i_File,
                                     AssetReport& o_Report);

 private:
  std::vector<std::string> m_Skins;
  std::vector<std::string> m_CurrentSkins;
};

}  // namespace ZR::Game::Data
