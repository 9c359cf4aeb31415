// The tournament's hub: holds the phase and the round, changes the phase on the events the other
// parts raise, and broadcasts every write to its subscribers (UpdateListeners). A thin facade
// over GameCycle, which holds the transitions.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/core/GameConstants.h"
#include "game/core/Singleton.h"
#include "game/tournament/GameCycle.h"

namespace ZR::Game::UI {
class CanvasFade;
}

namespace ZR::Game::Managers {

class GameCycleManager final : public ZandrelSDKSlim::Singleton<GameCycleManager> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.GameCycleManager";
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // The phase broadcast: raised on every write of the phase, also of an unchanged one, before
  // the write returns.
  static inline Engine::Event<eGameCycleType> UpdateListeners;
  // The roulette settled on the drawn mini-game. The roulette raises it under its own name
  // (MiniGamesSearchController::AnimationCompletedListeners refers to this event); it lives here
  // so that the tournament never includes the screens.
  static inline Engine::Event<> SearchAnimationCompletedListeners;

  GameCycleManager();

  eGameCycleType GameCycleType() const { return m_GameCycle.GameCycleType(); }
  int Round() const { return m_GameCycle.Round(); }

  // Round 1, welcome phase.
  void StartLobbyWelcome() { m_GameCycle.StartLobbyWelcome(); }
  // The welcome screen's start action; ignored outside the welcome phase.
  void StartLobbySearch() { m_GameCycle.StartLobbySearch(); }
  // The result screens' claim or continue: under the fade, the mini-game is removed, the round
  // closed and the qualification shown.
  void StartLobbyQualified() { m_GameCycle.StartLobbyQualified(); }

  // The roulette finished its animation: fade into the mini-game.
  void miniGameSearchCompletedCallback() { m_GameCycle.OnRouletteCompleted(); }
  // A character's new state; only the main player's victory or defeat moves the phase.
  void characterStateUpdatedCallback(bool i_IsMainPlayer, eCharacterOutcome i_Outcome) {
    m_GameCycle.OnCharacterStateUpdated(i_IsMainPlayer, i_Outcome);
  }

  // The scene's full-screen fade (editor-set); without one the passages happen at once.
  void SetFade(UI::CanvasFade* i_Fade);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void fade(float i_EndValue, std::function<void()> i_Covered);
  Engine::Routine startAfterFrames();

  GameCycle m_GameCycle;
  Engine::Ref<UI::CanvasFade> m_Fade;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Managers
