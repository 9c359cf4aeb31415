// The session manager of the framework: the state of the current play session (idle, playing,
// paused, over), the continues used, and the static events of a level's life that the rest of
// the game follows. It also resets the whole game between tournaments.
#pragma once

#include <cstdint>

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"

namespace ZR::Game::Managers {
class GameManager;
}

namespace ZandrelSDKSlim {

class ILevelAnalytics;

enum class eGameState : int32_t {
  Idle = 0,
  Playing = 1,
  Paused = 2,
  GamePreOver = 3,  // failed, a continue may still be offered
  GameOver = 4,
  Finished = 5,
  IsReloading = 6,  // no operation enters it
};

class GameManagerBase : public Singleton<ZR::Game::Managers::GameManager> {
 public:
  static constexpr int kExecutionOrder = eExecutionOrder::GameManager;

  using GameEvent = Engine::Event<>;
  using LevelEvent = Engine::Event<>;

  static inline GameEvent OnGameReset;
  static inline GameEvent OnGamePause;
  static inline GameEvent OnGameUnPause;
  static inline GameEvent OnLevelReset;
  static inline LevelEvent OnLevelContinue;
  static inline LevelEvent OnLevelStarted;
  static inline LevelEvent OnLevelCompleted;
  static inline LevelEvent OnLevelLoaded;
  static inline LevelEvent OnLevelFailed;
  static inline LevelEvent OnLevelFailedNoContinue;

  eGameState GameState = eGameState::Idle;
  // Continues used since the level started.
  int CurrContinueAmount = 0;
  // Editor-set diagnostic switch.
  bool ShowLogs = false;

  // The remote value "MaxContinueAmount": continues allowed per level.
  int MaxContinueAmount() const;
  void SetMaxContinueAmount(int value);

  // Overridable operations, in the framework's slot order (the enabling hook comes first).
  virtual void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);
  // Fails the level: without a continue when they are used up or refused, else with one offered.
  virtual void GameOver(bool i_ForceNoContinue);
  virtual void ResetGame();
  virtual void ResetLevel();

 protected:
  virtual void KillAllTweensWithExclusionsList();

 public:
  virtual void PauseGame();
  virtual void UnPauseGame();

 protected:
  virtual void LevelLoaded();

 public:
  virtual void LevelStarted();
  virtual void LevelCompleted();

 protected:
  virtual void LevelFailed();

 public:
  virtual void LevelContinue();

 protected:
  virtual void LevelFailedNoContinue();

 public:
  // The event alone, without a state change or a report to analytics.
  void RaiseOnLevelCompleted() { OnLevelCompleted.Raise(); }
  void RaiseOnLevelContinue() { OnLevelContinue.Raise(); }

 protected:
  GameManagerBase() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnAwakeEvent() override;
  void Start() override;

  // The analytics manager in the scene, or null.
  ILevelAnalytics* Analytics() const;

 private:
  // Idle, no continue used, every tween but the excluded ids killed, time scale 1.
  void Reset();

  Engine::Subscription m_RemoteConfigSubscription;
};

}  // namespace ZandrelSDKSlim

template <>
struct Engine::EnumNames<ZandrelSDKSlim::eGameState> {
  using E = ZandrelSDKSlim::eGameState;
  static constexpr Engine::EnumName<E> Names[] = {{E::Idle, "Idle"},
                                                  {E::Playing, "Playing"},
                                                  {E::Paused, "Paused"},
                                                  {E::GamePreOver, "GamePreOver"},
                                                  {E::GameOver, "GameOver"},
                                                  {E::Finished, "Finished"},
                                                  {E::IsReloading, "IsReloading"}};
};
