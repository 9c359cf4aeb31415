// One contestant of a tournament, shared by the lobby roster, the round rules and the mini-games.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2Int.h"

namespace ZR::Game::Data {

enum class eMiniGameState : int32_t {
  Game = 0,  // playing, or not yet decided
  Win = 1,   // qualified in this round
  Fail = 2,  // eliminated in this round
};

class LobbyCharacterData {
 public:
  // Column below this value: the contestant has no podium slot yet.
  static constexpr int k_NotPlaced = -9999;

  LobbyCharacterData(std::string i_SkinName, std::string i_CharacterName, bool i_IsPlayer);

  // The player's name and skin are read live (the player may rename mid-tournament); until the
  // storage and player-character records are wired, these sources supply them. Empty: the names
  // given at creation.
  static inline std::function<std::string()> PlayerNameSource;
  static inline std::function<std::string()> PlayerSkinSource;
  static void ResetSourcesForTests();

  bool IsInGame = true;
  Engine::Vector2Int Position{k_NotPlaced, k_NotPlaced};
  bool IsPlayer = false;
  eMiniGameState MiniGameState = eMiniGameState::Game;

  std::string CharacterName() const;
  std::string SkinName() const;

 private:
  std::string m_CharacterName;
  std::string m_SkinName;
};

using LobbyCharacterPtr = std::shared_ptr<LobbyCharacterData>;

}  // namespace ZR::Game::Data
