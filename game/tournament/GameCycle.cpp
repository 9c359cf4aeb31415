// The tournament's phase and round, and the transitions between phases.
#include "game/tournament/GameCycle.h"

#include <utility>

namespace ZR::Game::Managers {

// Runs the tournament as a state machine whose phase writes go through SetGameCycleType. The usual
// path is LobbyWelcome, LobbySearch, SearchMiniGame, MiniGame, a win or defeat, then
// LobbyQualified, which leads to LobbyWinner or back to SearchMiniGame. Passages that swap the
// scene go through FadeThen, so with a fade the phase changes only once the screen is covered.
void GameCycle::SetGameCycleType(eGameCycleType i_Type) {
  // Stored before the broadcast: a listener that triggers a transition must see the new phase.
  m_GameCycleType = i_Type;
  if (m_Hooks.Broadcast) m_Hooks.Broadcast(i_Type);
}

void GameCycle::FadeThen(std::function<void()> i_Covered) {
  if (!m_Hooks.Fade) {
    i_Covered();
    return;
  }
  m_Hooks.Fade(1.0f, std::move(i_Covered));
}

void GameCycle::StartLobbyWelcome() {
  // Set before the broadcast, so listeners to the welcome phase already read round 1.
  m_Round = 1;
  SetGameCycleType(eGameCycleType::LobbyWelcome);
}

void GameCycle::StartLobbySearch() {
  if (m_GameCycleType != eGameCycleType::LobbyWelcome) return;
  SetGameCycleType(eGameCycleType::LobbySearch);
}

void GameCycle::OnSearchCompleted() {
  if (m_GameCycleType != eGameCycleType::LobbySearch) return;
  SetGameCycleType(eGameCycleType::SearchMiniGame);
}

void GameCycle::OnRouletteCompleted() {
  FadeThen([this] {
    SetGameCycleType(eGameCycleType::MiniGame);
    if (m_Hooks.Fade) m_Hooks.Fade(0.0f, nullptr);
  });
}

void GameCycle::StartLobbyQualified() {
  FadeThen([this] {
    // The mini-game is cleared and the round closed before the phase is written, so listeners to
    // LobbyQualified find the results complete.
    if (m_Hooks.ClearLevelRoot) m_Hooks.ClearLevelRoot();
    if (m_Hooks.FinishRace) m_Hooks.FinishRace();
    SetGameCycleType(eGameCycleType::LobbyQualified);
    if (m_Hooks.Fade) m_Hooks.Fade(0.0f, nullptr);
  });
}

void GameCycle::OnQualifiedCompleted(bool i_IsFinal) {
  if (i_IsFinal) {
    SetGameCycleType(eGameCycleType::LobbyWinner);
    return;
  }
  // Raised before the broadcast: after round 1, listeners to SearchMiniGame already read 2.
  m_Round += 1;
  SetGameCycleType(eGameCycleType::SearchMiniGame);
}

void GameCycle::OnCharacterStateUpdated(bool i_IsMainPlayer, eCharacterOutcome i_Outcome) {
  if (!i_IsMainPlayer) return;
  if (i_Outcome == eCharacterOutcome::Victory) SetGameCycleType(eGameCycleType::MiniGameWin);
  if (i_Outcome == eCharacterOutcome::Defeat) SetGameCycleType(eGameCycleType::MiniGameDefeat);
}

}  // namespace ZR::Game::Managers
