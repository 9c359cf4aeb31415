// The session manager's creation, its first frame and the faded full reset.
#include "game/core/GameManager.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/CanvasFade.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Managers {

// Prepares a session on waking and carries out the full reset. The base hook runs first, then the
// stored level and the configuration are set. ResetGame reaches ResetRoutine through the fade's
// callback, or directly when there is no fade.
void GameManager::OnAwakeEvent() {
  GameManagerBase::OnAwakeEvent();
  StorageManager& storage = StorageManager::Instance();
  storage.SetCurrentLevel(storage.HighScoreLevel());
  if (Data::GameConfig* config = Data::GameConfig::Instance()) config->InitNewGame();
}

void GameManager::Start() {
  GameManagerBase::Start();
  Engine::Tweening::TweenSystem::Of(world()).SetCapacity(k_TweenCapacity, k_SequenceCapacity);
}

void GameManager::ResetGame() {
  if (UI::CanvasFade* fade = m_CanvasFade.Get()) {
    Engine::Ref<GameManager> self(this);
    fade->Fade(1.0f, [self] {
      if (auto* live = self.Get()) live->StartResetRoutine();
    });
    return;
  }
  StartResetRoutine();
}

void GameManager::StartResetRoutine() {
  // Drops a reset still waiting for its frame, so two quick requests end in one.
  StopAllCoroutines();
  StartCoroutine(ResetRoutine());
}

Engine::Routine GameManager::ResetRoutine() {
  co_await Engine::NextFrame();
  Engine::Time::SetTimeScale(1.0f);
  // Redrawn before the base raises OnGameReset, so its subscribers read the new tournament's
  // values.
  if (Data::GameConfig* config = Data::GameConfig::Instance()) config->InitNewGame();
  GameManagerBase::ResetGame();
}

}  // namespace ZR::Game::Managers
