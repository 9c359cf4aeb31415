// The tournament's hub.
#include "game/tournament/GameCycleManager.h"

#include <utility>

#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/CanvasFade.h"
#include "game/core/GameManagerBase.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::Managers {

// Connects the GameCycle transitions to the running scene. The constructor hands GameCycle the
// hooks through which it broadcasts a phase, fades the screen, clears the level root and closes
// the race. In the other direction, OnEnable subscribes to the lobby, roulette, character and
// reset events and passes each to GameCycle, until OnDisable drops the subscriptions. Start enters
// the welcome phase after a short wait.
GameCycleManager::GameCycleManager()
    : m_GameCycle(GameCycle::Hooks{[](eGameCycleType i_Type) { UpdateListeners.Raise(i_Type); },
                                   [this](float i_EndValue, std::function<void()> i_Covered) {
                                     fade(i_EndValue, std::move(i_Covered));
                                   },
                                   [] { LevelSpawner::ClearRoot(); },
                                   [] {
                                     // Without a mini-games manager the race is left unclosed and
                                     // the passage simply goes on.
                                     if (!MiniGamesManager::IsInstanceNull()) {
                                       MiniGamesManager::Instance().MiniGamesCharacterFinishRace();
                                     }
                                   }}) {}

namespace {

// Run maps to None, so entering it carries no result for the cycle to act on.
eCharacterOutcome outcomeOf(Characters::CharacterBase::eState i_State) {
  using eState = Characters::CharacterBase::eState;
  switch (i_State) {
    case eState::Victory:
      return eCharacterOutcome::Victory;
    case eState::Defeat:
      return eCharacterOutcome::Defeat;
    case eState::Run:
      break;
  }
  return eCharacterOutcome::None;
}

// The characters read the tournament's phase from here (they may not include the tournament).
const bool kGameCycleSourceInstalled = [] {
  // Installed during static initialization, so it can be asked before a manager exists; it then
  // answers LobbyWelcome, the phase a new GameCycle also starts in.
  Characters::CharacterSignals::s_GameCycleSource = [] {
    return GameCycleManager::IsInstanceNull() ? Data::GameConstants::eGameCycleType::LobbyWelcome
                                              : GameCycleManager::Instance().GameCycleType();
  };
  return true;
}();

}  // namespace

void GameCycleManager::SetFade(UI::CanvasFade* i_Fade) { m_Fade = i_Fade; }

void GameCycleManager::fade(float i_EndValue, std::function<void()> i_Covered) {
  UI::CanvasFade* canvasFade = m_Fade.Get();
  // Here the action runs before fade() returns, while with a canvas it runs on the fade's
  // completion; callers must cope with both orders.
  if (canvasFade == nullptr) {
    if (i_Covered) i_Covered();
    return;
  }
  // Handled apart because calling an empty std::function throws; the completion below can
  // therefore call covered unchecked.
  if (!i_Covered) {
    canvasFade->Fade(i_EndValue, nullptr);
    return;
  }
  // The fade may outlive this manager; a completion that finds it gone does nothing.
  Engine::Ref<GameCycleManager> self(this);
  canvasFade->Fade(i_EndValue, [self, covered = std::move(i_Covered)] {
    if (self) covered();
  });
}

void GameCycleManager::OnEnable() {
  m_Subscriptions.push_back(LobbyManager::SearchCompletedListeners.Subscribe(
      [this] { m_GameCycle.OnSearchCompleted(); }));
  m_Subscriptions.push_back(LobbyManager::QualifiedCompletedListeners.Subscribe(
      [this](bool i_IsFinal) { m_GameCycle.OnQualifiedCompleted(i_IsFinal); }));
  m_Subscriptions.push_back(
      SearchAnimationCompletedListeners.Subscribe([this] { miniGameSearchCompletedCallback(); }));
  m_Subscriptions.push_back(Characters::CharacterBase::StateUpdatedListeners.Subscribe(
      [this](Characters::CharacterBase& i_Character, Characters::CharacterBase::eState i_State) {
        characterStateUpdatedCallback(i_Character.IsMainPlayer(), outcomeOf(i_State));
      }));
  m_Subscriptions.push_back(ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe(
      [this] { m_GameCycle.OnGameReset(); }));
}

// OnEnable appends a full set each time, so without this clearing a second enable would leave two
// sets of handlers in the list.
void GameCycleManager::OnDisable() { m_Subscriptions.clear(); }

void GameCycleManager::Start() { StartCoroutine(startAfterFrames()); }

Engine::Routine GameCycleManager::startAfterFrames() {
  // Two frames, so every component of the scene has started and subscribed first.
  co_await Engine::Frames(2);
  // This write broadcasts the phase, and a listener that subscribes later misses it.
  m_GameCycle.StartLobbyWelcome();
}

}  // namespace ZR::Game::Managers
