// How fever fills, starts, drains and ends.
#include "game/managers/FeverManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/characters/CharacterBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/gestures/GestureVerdict.h"

namespace ZR::Game::Managers {

const Data::FeverData& FeverManager::data() {
  if (!m_HasData) {
    if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
      m_Data = config->Settings.FeverData;
      m_HasData = true;
    }
  }
  return m_Data;
}

void FeverManager::reset() {
  m_IsFever = false;
  m_FeverProgress = 0.0f;
  m_FeverStepCount = 0;
  m_LastStepTime = 0.0f;
}

void FeverManager::OnEnable() {
  reset();
  m_Subscriptions.push_back(Objects::GestureVerdict::Listeners.Subscribe(
      [this](bool i_IsCorrect) { gestureResultCallback(i_IsCorrect); }));
  // The player's mini-game is decided: its bonus goes with it.
  m_Subscriptions.push_back(Characters::CharacterBase::StateUpdatedListeners.Subscribe(
      [this](Characters::CharacterBase& i_Character, Characters::CharacterBase::eState i_State) {
        if (!i_Character.IsMainPlayer() || i_State == Characters::CharacterBase::eState::Run) {
          return;
        }
        m_FeverStepCount = 0;
        if (m_IsFever) stopFever();
      }));
  m_Subscriptions.push_back(
      ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([this] { reset(); }));
}

void FeverManager::gestureResultCallback(bool i_IsCorrect) {
  // The fever runs its course; gestures during it neither feed nor break it.
  if (m_IsFever) return;
  if (!i_IsCorrect) {
    m_FeverStepCount = 0;
    return;
  }
  const Data::FeverData& values = data();
  const float now = Engine::Time::time();
  if (m_FeverStepCount > 0 && now - m_LastStepTime > values.DelayToNextStep) m_FeverStepCount = 0;
  m_FeverStepCount += 1;
  m_LastStepTime = now;
  float progress = m_FeverProgress + values.StepAdd;
  // The quick run shows on the bar: k of StepCount quick gestures fill at least k / StepCount.
  if (values.StepCount > 0) {
    progress = std::max(
        progress, static_cast<float>(m_FeverStepCount) / static_cast<float>(values.StepCount));
  }
  if (progress >= 1.0f) {
    startFever();
    return;
  }
  setProgress(progress);
}

void FeverManager::startFever() {
  m_IsFever = true;
  m_FeverStepCount = 0;
  m_FeverProgress = 1.0f;
  UpdateListeners.Raise(true);
  ProgressUpdatedListeners.Raise(m_FeverProgress, m_IsFever);
}

void FeverManager::setProgress(float i_Progress) {
  m_FeverProgress = std::clamp(i_Progress, 0.0f, 1.0f);
  ProgressUpdatedListeners.Raise(m_FeverProgress, m_IsFever);
}

void FeverManager::stopFever() {
  m_IsFever = false;
  m_FeverProgress = 0.0f;
  UpdateListeners.Raise(false);
  ProgressUpdatedListeners.Raise(0.0f, false);
}

void FeverManager::Update() {
  if (m_FeverProgress <= kEmpty) return;
  // The same drain in and out of fever: outside it the bar empties between quick runs, in it
  // the fever lasts 1 / -VelocityAdd seconds.
  float progress = m_FeverProgress + data().VelocityAdd * Engine::Time::deltaTime();
  // What is left at the end is rounding: the bar empties to exactly 0 and stays there.
  if (progress <= kEmpty) progress = 0.0f;
  if (m_IsFever && progress == 0.0f) {
    stopFever();
    return;
  }
  setProgress(progress);
}

}  // namespace ZR::Game::Managers
