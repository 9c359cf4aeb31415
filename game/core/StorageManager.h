// The game's storage manager: the framework's stored values plus the player's name, whose
// default comes from the configuration and whose changes are announced.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/core/StorageManagerBase.h"

namespace ZR::Game::Managers {

class StorageManager final : public ZandrelSDKSlim::StorageManagerBase {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.StorageManager";
  static constexpr const char* k_PlayerName = "PlayerName";

  // Raised with the new name whenever it is stored.
  static inline Engine::Event<std::string> PlayerNameUpdatedListeners;

  // Defaults to the configured PlayerNameDefault of the player character ("Player" without a
  // configuration).
  std::string PlayerName() const;
  void SetPlayerName(const std::string& name);
};

}  // namespace ZR::Game::Managers
