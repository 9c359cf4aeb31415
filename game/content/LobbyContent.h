// The lobby as the game ships it: a lobby on a floor with its podium root, the camera's vantage
// point and the (hidden) winner's effect, and podiums built as a coloured block with a skin
// parent on top and hidden confetti, all set from the lobby values (characters/lobby.json).
#pragma once

#include "engine/core/Prefab.h"
#include "game/tournament/lobby/LobbySceneData.h"

namespace ZR::Game::Content {

class LobbyContent final {
 public:
  explicit LobbyContent(Objects::LobbySceneData i_Data) : m_Data(std::move(i_Data)) {}

  const Objects::LobbySceneData& Data() const { return m_Data; }
  Engine::Prefab PodiumTemplate() const;
  Engine::Prefab LobbyTemplate() const;

 private:
  Objects::LobbySceneData m_Data;
};

}  // namespace ZR::Game::Content
