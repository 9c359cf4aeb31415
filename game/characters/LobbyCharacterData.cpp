// One contestant of a tournament.
#include "game/characters/LobbyCharacterData.h"

#include <utility>

#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Data {

// Holds one contestant's state, with a name and skin fixed at creation. For the player these two
// are only fallbacks, as the getters ask the storage manager and the configuration first.
LobbyCharacterData::LobbyCharacterData(std::string i_SkinName, std::string i_CharacterName,
                                       bool i_IsPlayer)
    : IsPlayer(i_IsPlayer),
      m_CharacterName(std::move(i_CharacterName)),
      m_SkinName(std::move(i_SkinName)) {}

std::string LobbyCharacterData::CharacterName() const {
  if (IsPlayer && !Managers::StorageManager::IsInstanceNull()) {
    return Managers::StorageManager::Instance().PlayerName();
  }
  return m_CharacterName;
}

std::string LobbyCharacterData::SkinName() const {
  // Opponents skip the configuration and keep the skin they were created with.
  if (IsPlayer) {
    if (const GameConfig* config = GameConfig::Instance()) {
      return config->Characters.CharacterPlayer.m_Skin;
    }
  }
  return m_SkinName;
}

}  // namespace ZR::Game::Data
