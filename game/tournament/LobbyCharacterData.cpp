// One contestant of a tournament.
#include "game/tournament/LobbyCharacterData.h"

#include <utility>

namespace ZR::Game::Data {

// Skin comes before name; both are strings, so swapped arguments would still compile. For the
// player these are only fallbacks.
LobbyCharacterData::LobbyCharacterData(std::string i_SkinName, std::string i_CharacterName,
                                       bool i_IsPlayer)
    : IsPlayer(i_IsPlayer),
      m_CharacterName(std::move(i_CharacterName)),
      m_SkinName(std::move(i_SkinName)) {}

void LobbyCharacterData::ResetSourcesForTests() {
  PlayerNameSource = nullptr;
  PlayerSkinSource = nullptr;
}

// Asks the source on each call, so a rename shows at once. An installed source's answer is
// returned even when it is blank.
std::string LobbyCharacterData::CharacterName() const {
  if (IsPlayer && PlayerNameSource) return PlayerNameSource();
  return m_CharacterName;
}

std::string LobbyCharacterData::SkinName() const {
  if (IsPlayer && PlayerSkinSource) return PlayerSkinSource();
  return m_SkinName;
}

}  // namespace ZR::Game::Data
