// One contestant of a tournament, shared by the lobby roster, the round rules and the mini-games.
#pragma once

#include <cstdint>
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

  bool IsInGame = true;
  Engine::Vector2Int Position{k_NotPlaced, k_NotPlaced};
  bool IsPlayer = false;
  eMiniGameState MiniGameState = eMiniGameState::Game;

  // For the player: the stored player name and the configured player skin, read every time (the
  // player may rename mid-tournament); the values given at creation where neither is reachable.
  std::string CharacterName() const;
  std::string SkinName() const;

 private:
  std::string m_CharacterName;
  std::string m_SkinName;
};

using LobbyCharacterPtr = std::shared_ptr<LobbyCharacterData>;

}  // namespace ZR::Game::Data
