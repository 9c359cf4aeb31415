// The tournament's phase and round, and the transitions between phases. Every write of the
// phase is broadcast, also when the value does not change; the broadcast is synchronous, so a
// listener that triggers a further transition causes a nested phase change before the outer
// broadcast reaches the next listener.
#pragma once

#include <functional>
#include <utility>

#include "game/core/GameConstants.h"

namespace ZR::Game::Managers {

// The part of a character's new state that the cycle acts on.
enum class eCharacterOutcome { None, Victory, Defeat };

class GameCycle {
 public:
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // What the cycle drives. Absent hooks are skipped; without a fade the covered-screen action
  // runs at once, so a missing fade never stalls the tournament.
  struct Hooks {
    std::function<void(eGameCycleType)> Broadcast;
    // Fade(end value, completion); the completion runs when the fade ends.
    std::function<void(float, std::function<void()>)> Fade;
    // Removes everything under the level root (the spawned mini-game).
    std::function<void()> ClearLevelRoot;
    // Closes the current round (open qualified places filled at random).
    std::function<void()> FinishRace;
  };

  explicit GameCycle(Hooks i_Hooks) : m_Hooks(std::move(i_Hooks)) {}

  eGameCycleType GameCycleType() const { return m_GameCycleType; }
  int Round() const { return m_Round; }

  // Round 1, welcome phase (also what the start-up and a game reset do).
  void StartLobbyWelcome();
  // The welcome screen's start action; only from the welcome phase.
  void StartLobbySearch();
  // The player claimed the result: fade out, clear the mini-game, close the round, show the
  // qualification, fade in.
  void StartLobbyQualified();

  void OnSearchCompleted();
  void OnRouletteCompleted();
  void OnQualifiedCompleted(bool i_IsFinal);
  void OnGameReset() { StartLobbyWelcome(); }
  void OnCharacterStateUpdated(bool i_IsMainPlayer, eCharacterOutcome i_Outcome);

 private:
  void SetGameCycleType(eGameCycleType i_Type);
  void FadeThen(std::function<void()> i_Covered);

  Hooks m_Hooks;
  eGameCycleType m_GameCycleType = eGameCycleType::LobbyWelcome;
  int m_Round = 1;
};

}  // namespace ZR::Game::Managers
