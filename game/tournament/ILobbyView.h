// What the lobby manager asks of the lobby scene (podiums, board, winner effect). The lobby
// scene's root component implements it; the manager finds it on the lobby instance.
#pragma once

#include "game/characters/LobbyCharacterData.h"

namespace ZR::Game::Managers {

class ILobbyView {
 public:
  virtual ~ILobbyView() = default;

  // Announcements of the phases (the scene may ignore them).
  virtual void StartWelcome() = 0;
  virtual void StartSearch() = 0;
  virtual void StartQualified() = 0;

  // A podium for the contestant (placed on a free slot if it has none), idling or dancing.
  virtual void AddIdleCharcter(const Data::LobbyCharacterPtr& i_Character) = 0;
  virtual void AddDanceCharcter(const Data::LobbyCharacterPtr& i_Character) = 0;
  // Every contestant still in dances.
  virtual void StartDance() = 0;
  // The survivors' celebration: confetti and the qualified colour.
  virtual void StartQualifiedEffect() = 0;
  // The contestant's podium falls away.
  virtual void StartFall(const Data::LobbyCharacterPtr& i_Character) = 0;
  // The last contestant in is shown as the winner.
  virtual void StartLobbyWinner() = 0;
};

}  // namespace ZR::Game::Managers
