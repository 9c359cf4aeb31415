// The roster of a tournament: the player (always first) and the computer contestants, who is
// still in, the contestants handed to each round, and the qualification that decides who falls.
#pragma once

#include <string>
#include <vector>

#include "game/characters/LobbyCharacterData.h"

namespace ZR::Game::Managers {

class LobbyRoster {
 public:
  using LobbyCharacterPtr = Data::LobbyCharacterPtr;

  void Clear() { m_CharacterDatas.clear(); }
  // Adds a contestant at the end; the player is added first, into an empty roster.
  LobbyCharacterPtr Add(std::string i_SkinName, std::string i_CharacterName, bool i_IsPlayer);

  int CharacterCount() const { return static_cast<int>(m_CharacterDatas.size()); }
  int CharacterInGameCount() const;
  const std::vector<LobbyCharacterPtr>& CharacterDatas() const { return m_CharacterDatas; }

  // The contestants of a round: everyone still in becomes undecided; the player first, then
  // random others still in, without repetition, up to `i_Count` or until no one is left.
  std::vector<LobbyCharacterPtr> InitAndGetMiniGameCharacter(int i_Count);

  // After a round: open survivor places (up to `i_SurvivorTarget`) go to random contestants who
  // sat the round out; everyone else undecided fails. Returns those who fall, in roster order.
  std::vector<LobbyCharacterPtr> Qualify(int i_SurvivorTarget);

 private:
  std::vector<LobbyCharacterPtr> m_CharacterDatas;
};

}  // namespace ZR::Game::Managers
