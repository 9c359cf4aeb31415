// The player's stored name.
#include "game/core/StorageManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConfig.h"

namespace ZR::Game::Managers {

std::string StorageManager::PlayerName() const {
  std::string fallback = Data::CharacterPlayerData{}.PlayerNameDefault;
  if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
    fallback = config->Characters.CharacterPlayer.PlayerNameDefault;
  }
  // Stored as typed, the empty name too; wherever the name shows, the empty one reads as the
  // default.
  std::string name = Engine::PlayerPrefs::GetString(k_PlayerName, fallback);
  return name.empty() ? fallback : name;
}

void StorageManager::SetPlayerName(const std::string& name) {
  Engine::PlayerPrefs::SetString(k_PlayerName, name);
  // Raised after the store, so a listener that reads PlayerName() gets the new name.
  PlayerNameUpdatedListeners.Raise(name);
}

}  // namespace ZR::Game::Managers
