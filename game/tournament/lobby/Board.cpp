// The 3D board's captions, colour and pop-up.
#include "game/tournament/lobby/Board.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/tournament/LobbyManager.h"

namespace ZR::Game::Objects {

// Fills the board from the lobby manager's counts and the configured maximum, then tints it by
// state. Showing and hiding share one scale tween: enabling grows the board from zero, and Hide
// shrinks it and deactivates the object on completion. Counts are read only when the state is set,
// so later roster changes need another SetState call.
void Board::SetState(eState i_State) {
  m_State = i_State;
  const bool roster = !Managers::LobbyManager::IsInstanceNull();
  const int count = roster ? Managers::LobbyManager::Instance().CharacterCount() : 0;
  const int inGame = roster ? Managers::LobbyManager::Instance().CharacterInGameCount() : 0;
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const int max = config ? config->Settings.Lobby.CharacterCount.Max : 0;
  const BoardTexts texts = BoardTexts::ForBoard(i_State, count, max, inGame);
  if (m_Title) m_Title->SetText(texts.Title);
  if (m_Description) m_Description->SetText(texts.Description);
  if (!m_MainRenderer) return;
  switch (i_State) {
    case eState::Remain:
      m_MainRenderer->material()->SetColor(m_Remain);
      break;
    case eState::Qualified:
      m_MainRenderer->material()->SetColor(m_Qualified);
      break;
    case eState::Welcome:
    case eState::Searh:
      m_MainRenderer->material()->SetColor(m_Search);
      break;
  }
}

void Board::OnEnable() {
  // Stops a shrink left from an earlier Hide, whose completion would otherwise switch off the
  // board that is now appearing.
  m_ShowTween.Kill();
  transform().SetLocalScale(Engine::Vector3::zero());
  m_ShowTween = Engine::Tweening::ScaleTo(transform(), 1.0f, k_ShowTime);
  m_ShowTween.SetEase(Engine::Tweening::Ease::OutSine);
}

void Board::Hide() {
  m_ShowTween.Kill();
  // The callback holds a checked reference instead of this, because the object may be gone by the
  // time the tween completes.
  const Engine::Ref<Engine::GameObject> self(gameObject());
  m_ShowTween = Engine::Tweening::ScaleTo(transform(), 0.0f, k_ShowTime);
  m_ShowTween.SetEase(Engine::Tweening::Ease::OutSine).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace ZR::Game::Objects
