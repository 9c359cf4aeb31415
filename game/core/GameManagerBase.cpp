// The session's state machine and the events of a level's life.
#include "game/core/GameManagerBase.h"

#include <span>

#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/DOTWeenIDsBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ILevelAnalytics.h"
#include "game/core/PrefabLibrary.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {

using ZR::Game::Managers::StorageManager;

// Moves the play session from state to state and tells the rest of the game about each step
// through static events. A step that changes the state does so before it raises its event, and any
// report to analytics comes in between, so listeners already see the new state. The continue limit
// is read from the remote configuration, while wins and final losses are counted in the storage
// manager. A failure enters through GameOver, which chooses between an offered continue and a
// final loss.
int GameManagerBase::MaxContinueAmount() const {
  return RemoteSettingsManager::Instance().RemoteConfig().MaxContinueAmount.Value();
}

void GameManagerBase::SetMaxContinueAmount(int value) {
  RemoteSettingsManager::Instance().RemoteConfig().MaxContinueAmount.SetValue(value);
}

ILevelAnalytics* GameManagerBase::Analytics() const {
  if (ILevelAnalytics::LiveCount() == 0) return nullptr;
  return world().FindObjectOfType<ILevelAnalytics>();
}

void GameManagerBase::OnEnable() {
  // The handler holds a reference and tests it on each call, so an update that arrives after this
  // object is gone does nothing.
  Engine::Ref<GameManagerBase> self(this);
  m_RemoteConfigSubscription =
      RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe([self](bool updated) {
        if (auto* live = self.Get()) live->OnFirebaseRemotConfigUpdated(updated);
      });
}

void GameManagerBase::OnDisable() { m_RemoteConfigSubscription.Reset(); }

void GameManagerBase::OnFirebaseRemotConfigUpdated(bool) {}

void GameManagerBase::OnAwakeEvent() {
  world().SetTargetFrameRate(60);
  const ZR::Game::Data::GameConfig* config = ZR::Game::Data::GameConfig::Instance();
  if (config != nullptr && config->Debug.ShowFPSCounter()) {
    if (const Engine::Prefab* counter = PrefabLibrary::Find(config->Debug.FPSCounterPrefab)) {
      world().Instantiate(*counter);
    }
  }
  if (!StorageManager::IsInstanceNull()) {
    StorageManager& storage = StorageManager::Instance();
    // Both counters start from zero here; LevelCompleted and LevelFailedNoContinue add to them
    // later.
    storage.SetGameOverSessionAttempts(0);
    storage.SetGameWonSessionAttempts(0);
  }
  Reset();
}

void GameManagerBase::Start() { LevelLoaded(); }

// Runs before the reset events are raised, so tweens that listeners start in response are not
// killed by it.
void GameManagerBase::Reset() {
  GameState = eGameState::Idle;
  CurrContinueAmount = 0;
  KillAllTweensWithExclusionsList();
  Engine::Time::SetTimeScale(1.0f);
}

void GameManagerBase::KillAllTweensWithExclusionsList() {
  Engine::Tweening::TweenSystem::Of(world()).KillAllExcept(
      std::span<const int>(DOTWeenIDsBase::IdsBase));
}

void GameManagerBase::GameOver(bool i_ForceNoContinue) {
  // With a limit of 1, the first failure compares 0 >= 1 and offers a continue; LevelContinue
  // raises the count to 1, so the next failure is final.
  if (CurrContinueAmount >= MaxContinueAmount() || i_ForceNoContinue) {
    LevelFailedNoContinue();
  } else {
    LevelFailed();
  }
}

void GameManagerBase::ResetGame() {
  Reset();
  OnGameReset.Raise();
  LevelLoaded();
}

void GameManagerBase::ResetLevel() {
  Reset();
  OnLevelReset.Raise();
  LevelLoaded();
}

void GameManagerBase::PauseGame() {
  // Only a running level becomes Paused, but the event is raised in any state.
  if (GameState == eGameState::Playing) GameState = eGameState::Paused;
  OnGamePause.Raise();
}

void GameManagerBase::UnPauseGame() {
  // An unpause while Idle or GameOver leaves the state alone, so it cannot start a level.
  if (GameState == eGameState::Paused) GameState = eGameState::Playing;
  OnGameUnPause.Raise();
}

void GameManagerBase::LevelLoaded() {
  if (ILevelAnalytics* analytics = Analytics()) analytics->LevelLoaded();
  OnLevelLoaded.Raise();
}

void GameManagerBase::LevelStarted() {
  GameState = eGameState::Playing;
  CurrContinueAmount = 0;
  if (ILevelAnalytics* analytics = Analytics()) analytics->LevelStarted();
  OnLevelStarted.Raise();
}

void GameManagerBase::LevelCompleted() {
  GameState = eGameState::Finished;
  StorageManager& storage = StorageManager::Instance();
  storage.SetGameWonSessionAttempts(storage.GameWonSessionAttempts() + 1);
  if (ILevelAnalytics* analytics = Analytics()) analytics->LevelCompleted();
  OnLevelCompleted.Raise();
}

// Nothing is counted or reported yet, because LevelContinue can still resume the level;
// LevelFailedNoContinue records the loss.
void GameManagerBase::LevelFailed() {
  GameState = eGameState::GamePreOver;
  OnLevelFailed.Raise();
}

void GameManagerBase::LevelContinue() {
  GameState = eGameState::Playing;
  // Counts towards the limit GameOver checks, until LevelStarted or a reset clears it.
  CurrContinueAmount += 1;
  if (ILevelAnalytics* analytics = Analytics()) analytics->LevelContinued();
  OnLevelContinue.Raise();
}

void GameManagerBase::LevelFailedNoContinue() {
  GameState = eGameState::GameOver;
  StorageManager& storage = StorageManager::Instance();
  storage.SetGameOverSessionAttempts(storage.GameOverSessionAttempts() + 1);
  if (ILevelAnalytics* analytics = Analytics()) analytics->LevelFailed();
  OnLevelFailedNoContinue.Raise();
}

}  // namespace ZandrelSDKSlim
