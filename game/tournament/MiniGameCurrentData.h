// The current round of a mini-game: who plays, how many qualify, and the finishes counted so far.
#pragma once

#include <vector>

#include "game/characters/LobbyCharacterData.h"

namespace ZR::Game::Data {

class MiniGameCurrentData {
 public:
  // Every listed contestant starts the round undecided (`Game`).
  MiniGameCurrentData(std::vector<LobbyCharacterPtr> i_LobbyCharacterDatas, int i_QualifiedCount);

  std::vector<LobbyCharacterPtr> LobbyCharacterDatas;  // the player first
  int QualifiedCount = 1;
  int FinishedCountNow = 0;

  int PlayerCount() const { return static_cast<int>(LobbyCharacterDatas.size()); }
  // The contestant at `i_Index`, clamped into the list; null for an empty list.
  LobbyCharacterPtr GetCharacter(int i_Index) const;

  // A contestant reached the goal: the first `QualifiedCount` finishers win, later ones fail.
  // Returns false (and counts nothing) for someone who is not in this round or whose result is
  // already settled, so a repeated report or a report after the round closed cannot take a
  // qualified place or overturn a result.
  bool AddCharacterFinished(const LobbyCharacterPtr& i_Character);

  // Closes the round: open qualified places go to random undecided contestants, everyone still
  // undecided fails.
  void FinishRace();
};

}  // namespace ZR::Game::Data
