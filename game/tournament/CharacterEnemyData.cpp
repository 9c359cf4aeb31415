// The computer contestants' name and skin pools.
#include "game/tournament/CharacterEnemyData.h"

#include "engine/core/Random.h"

namespace ZR::Game::Data {

// Draws skins without replacement: m_Skins keeps the configured list, while m_CurrentSkins is the
// working pool that InitNewGame rebuilds and GetNewSkinName shrinks. With skins A, B, C and a
// player wearing B the pool is A, C; the third draw rebuilds it, so repeats start there.
void CharacterEnemyData::InitNewGame(const std::string& i_PlayerSkinName) {
  m_CurrentSkins.clear();
  for (const std::string& skin : m_Skins) {
    if (skin != i_PlayerSkinName) m_CurrentSkins.push_back(skin);
  }
  Names.ClearNames();
}

std::string CharacterEnemyData::GetNewSkinName(const std::string& i_PlayerSkinName) {
  if (m_CurrentSkins.empty()) InitNewGame(i_PlayerSkinName);
  // Still empty after the refill: returning here avoids a random pick from a range of 0.
  if (m_CurrentSkins.empty()) return {};
  const int pick = Engine::Random::Below(static_cast<int>(m_CurrentSkins.size()));
  std::string skin = std::move(m_CurrentSkins[static_cast<size_t>(pick)]);
  m_CurrentSkins.erase(m_CurrentSkins.begin() + pick);
  return skin;
}

CharacterEnemyData CharacterEnemyData::FromJson(const nlohmann::json& i_Json,
                                                const std::string& i_File, AssetReport& o_Report) {
  TournamentJsonReader read(i_File, o_Report);
  std::vector<std::string> skins;
  std::vector<std::string> names;
  if (read.Object(i_Json, "", {"Skins", "Names"})) {
    read.Strings(i_Json, "", "Skins", skins);
    read.Strings(i_Json, "", "Names", names);
  }
  return CharacterEnemyData(std::move(skins), std::move(names));
}

}  // namespace ZR::Game::Data
