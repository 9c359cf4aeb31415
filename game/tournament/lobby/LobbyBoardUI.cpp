// The on-screen board's state and captions.
#include "game/tournament/lobby/LobbyBoardUI.h"

#include "game/characters/CharacterSignals.h"
#include "game/core/GameConfig.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/lobby/Lobby.h"

namespace ZR::Game::UI {

// Keeps the on-screen caption in step with the lobby. The phase picks the starting state when the
// board is enabled, and from then on events redraw it: arrivals and falls refresh the numbers,
// while the end of the fall animation also moves the state to qualified. Each redraw reads the
// counts afresh from the lobby manager, so nothing is cached here but the state.
LobbyBoardUI::eState LobbyBoardUI::StateForPhase(Data::GameConstants::eGameCycleType i_Phase) {
  using eGameCycleType = Data::GameConstants::eGameCycleType;
  switch (i_Phase) {
    case eGameCycleType::LobbySearch:
      return eState::Searh;
    case eGameCycleType::LobbyQualified:
      return eState::Remain;
    default:
      return eState::Welcome;
  }
}

void LobbyBoardUI::OnEnable() {
  // The phase is read only here, so a phase change while the board stays enabled does not alter
  // the state.
  m_State = StateForPhase(Characters::CharacterSignals::CurrentGameCycle());
  show();
  // The callbacks capture this, so their subscriptions are kept in a list that OnDisable clears.
  m_Subscriptions.push_back(Objects::Lobby::AddCharacterListeners.Subscribe([this] { show(); }));
  m_Subscriptions.push_back(Objects::Lobby::StartFallListeners.Subscribe([this] { show(); }));
  m_Subscriptions.push_back(
      Managers::LobbyManager::FallAnimationCompletedListeners.Subscribe([this] {
        m_State = eState::Qualified;
        show();
      }));
}

void LobbyBoardUI::show() {
  const bool roster = !Managers::LobbyManager::IsInstanceNull();
  const int count = roster ? Managers::LobbyManager::Instance().CharacterCount() : 0;
  const int inGame = roster ? Managers::LobbyManager::Instance().CharacterInGameCount() : 0;
  const Data::GameConfig* config = Data::GameConfig::Instance();
  // Without a configuration the maximum is 0, and a gathering caption would read "5/0".
  const int max = config ? config->Settings.Lobby.CharacterCount.Max : 0;
  const Objects::BoardTexts texts = Objects::BoardTexts::ForScreen(m_State, count, max, inGame);
  if (m_Title) m_Title->SetText(texts.Title);
  if (m_Description) m_Description->SetText(texts.Description);
}

}  // namespace ZR::Game::UI
