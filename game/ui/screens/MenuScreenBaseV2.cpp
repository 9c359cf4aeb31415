// The game screens' event translation and their open and close routines.
#include "game/ui/screens/MenuScreenBaseV2.h"

#include <algorithm>

#include "game/core/GameManagerBase.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/screens/MenuObject.h"

namespace ZR::Game::UI {

// Returns false and leaves o_Event untouched for a phase without an event, so a caller must check
// the result before reading it. Two phases change name on the way: MiniGameDefeat gives
// MiniGameFail and LobbyWinner gives GameWin.
bool MenuScreenBaseV2::EventOfPhase(eGameCycleType i_Phase, eTypeEvent& o_Event) {
  switch (i_Phase) {
    case eGameCycleType::LobbyWelcome:
      o_Event = eTypeEvent::LobbyWelcome;
      return true;
    case eGameCycleType::LobbySearch:
      o_Event = eTypeEvent::LobbySearch;
      return true;
    case eGameCycleType::MiniGame:
      o_Event = eTypeEvent::MiniGame;
      return true;
    case eGameCycleType::LobbyQualified:
      o_Event = eTypeEvent::LobbyQualified;
      return true;
    case eGameCycleType::MiniGameWin:
      o_Event = eTypeEvent::MiniGameWin;
      return true;
    case eGameCycleType::MiniGameDefeat:
      o_Event = eTypeEvent::MiniGameFail;
      return true;
    case eGameCycleType::LobbyWinner:
      o_Event = eTypeEvent::GameWin;
      return true;
    case eGameCycleType::SearchMiniGame:
      break;
  }
  return false;
}

void MenuScreenBaseV2::Start() {
  // Every screen starts in the state a game reset leaves it in.
  handleEvent(eTypeEvent::Restart);

  using ZandrelSDKSlim::GameManagerBase;
  // Each listener holds this reference instead of a bare pointer and looks it up on every call, so
  // a call arriving after the screen is gone does nothing.
  Engine::Ref<MenuScreenBaseV2> self(this);
  m_Subscriptions.push_back(GameManagerBase::OnLevelStarted.Subscribe([self] {
    if (auto* live = self.Get()) live->levelStartedCallback();
  }));
  m_Subscriptions.push_back(GameManagerBase::OnGameReset.Subscribe([self] {
    if (auto* live = self.Get()) live->gameResetCallback();
  }));
  m_Subscriptions.push_back(GameManagerBase::OnLevelContinue.Subscribe([self] {
    if (auto* live = self.Get()) live->levelContinueCallback();
  }));
  m_Subscriptions.push_back(
      Managers::GameCycleManager::UpdateListeners.Subscribe([self](eGameCycleType i_Type) {
        if (auto* live = self.Get()) live->gameCycleUpdatedCallback(i_Type);
      }));
  m_Subscriptions.push_back(MiniGames::MiniGameBase::IsReadyListeners.Subscribe(
      [self](MiniGames::MiniGameBase& i_MiniGame) {
        if (auto* live = self.Get()) live->miniGameReadyCallback(&i_MiniGame);
      }));
  m_Subscriptions.push_back(Managers::MiniGamesManager::NewMiniGameSelectedListeners.Subscribe(
      [self](eMiniGameType i_Type) {
        if (auto* live = self.Get()) live->miniGameSelectedCallback(i_Type);
      }));
}

// The screens keep listening while their object is hidden (a reset may hide it), so they only
// stop when destroyed.
void MenuScreenBaseV2::OnDestroy() { m_Subscriptions.clear(); }

void MenuScreenBaseV2::levelStartedCallback() { handleEvent(eTypeEvent::Start); }
void MenuScreenBaseV2::gameResetCallback() { handleEvent(eTypeEvent::Restart); }
void MenuScreenBaseV2::levelContinueCallback() { handleEvent(eTypeEvent::Continue); }

void MenuScreenBaseV2::gameCycleUpdatedCallback(eGameCycleType i_Type) {
  eTypeEvent event{};
  if (EventOfPhase(i_Type, event)) handleEvent(event);
}

// Which mini-game is ready makes no difference to a screen, so the argument is left unread.
void MenuScreenBaseV2::miniGameReadyCallback(MiniGames::MiniGameBase*) {
  handleEvent(eTypeEvent::MiniGameReady);
}

void MenuScreenBaseV2::miniGameSelectedCallback(eMiniGameType) {
  handleEvent(eTypeEvent::SearchMiniGame);
}

void MenuScreenBaseV2::handleEvent(eTypeEvent i_Event) {
  auto in = [i_Event](const std::vector<eTypeEvent>& i_List) {
    return std::find(i_List.begin(), i_List.end(), i_Event) != i_List.end();
  };
  if (in(m_ShowEvents)) Open();
  if (in(m_HideEvents)) {
    // Stored before Close because CloseAnim reads it to decide whether the closing may be
    // animated.
    m_LastCloseEvent = i_Event;
    Close();
  }
}

// OpenAnim and CloseAnim both begin with this, so at most one of the two routines is pending and
// an older request cannot switch the root after a newer one.
void MenuScreenBaseV2::stopRoutines() {
  StopCoroutine(m_OpenAnimCoroutine);
  StopCoroutine(m_CloseAnimCoroutine);
  m_OpenAnimCoroutine = {};
  m_CloseAnimCoroutine = {};
}

// Finds only elements on active objects, so openRoutine has to switch the root on before asking,
// and closeRoutine has to ask before switching it off.
std::vector<MenuObject*> MenuScreenBaseV2::activeElements() const {
  return gameObject().GetComponentsInChildren<MenuObject>(false);
}

void MenuScreenBaseV2::OpenAnim() {
  stopRoutines();
  if (gameObject().activeInHierarchy()) {
    m_OpenAnimCoroutine = StartCoroutine(openRoutine());
    return;
  }
  // Without an active object there is nothing to run the routine on, so the content is switched on
  // at once, with neither the opening delay nor the show animations.
  if (m_Root) m_Root->SetActive(true);
  OnScreenOpenEnd();
}

Engine::Routine MenuScreenBaseV2::openRoutine() {
  if (m_DelayToOpen > 0.0f) co_await Engine::RealSeconds(m_DelayToOpen);
  if (m_Root) m_Root->SetActive(true);
  for (MenuObject* element : activeElements()) {
    // An opening that cancelled a closing must not leave its elements faded or slid out.
    if (m_IsUseAnimationOpen) {
      element->StartShowAnimation();
    } else {
      element->RestoreAfterHide();
    }
  }
  // Reached as soon as the show animations have been started; the opening counts as finished while
  // they are still playing.
  OnScreenOpenEnd();
}

void MenuScreenBaseV2::CloseAnim() {
  stopRoutines();
  // The routines are stopped before this check, so a close that arrives during the opening delay
  // still cancels that opening although the root is not active yet. With nothing on view, no
  // closing end is reported.
  if (!m_Root || !m_Root->activeSelf()) return;
  if (gameObject().activeInHierarchy()) {
    // A close caused by Restart skips the hide animations, so a reset does not wait for them.
    m_CloseAnimCoroutine = StartCoroutine(closeRoutine(m_LastCloseEvent != eTypeEvent::Restart));
    return;
  }
  m_Root->SetActive(false);
  OnScreenCloseEnd();
}

Engine::Routine MenuScreenBaseV2::closeRoutine(bool i_IsAnimate) {
  if (i_IsAnimate && m_IsUseAnimationClose) {
    float longest = 0.0f;
    for (MenuObject* element : activeElements()) {
      element->StartHideAnimation();
      // The elements hide side by side, so the wait is the longest one and not the sum: 0.3 s
      // without delay and 0.3 s after a 0.2 s delay give 0.5 s, not 0.8 s.
      longest = std::max(longest, element->FullTimeHide());
    }
    // Real seconds match the unscaled time of the element tweens; with scaled time the root could
    // go off too early or too late whenever the game speed changes.
    if (longest > 0.0f) co_await Engine::RealSeconds(longest);
  }
  if (m_Root) m_Root->SetActive(false);
  OnScreenCloseEnd();
}

// Switches the content directly, with no delay, no element animations started from here and no
// report that the opening ended.
void MenuScreenBaseV2::OpenDebug() {
  if (m_Root) m_Root->SetActive(true);
}

void MenuScreenBaseV2::CloseDebug() {
  if (m_Root) m_Root->SetActive(false);
}

}  // namespace ZR::Game::UI
