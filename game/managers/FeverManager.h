// The fever: a bonus state with a progress between 0 and 1. Quick right gestures in a row fill
// it (each right one adds a little; a run of StepCount right ones, each within DelayToNextStep of
// the one before, fills it whole); full, the fever starts and drains over its time; empty again,
// it ends. The player's outcome in a mini-game and a game reset end it at once. The bar and the
// camera follow it through the two events; a mini-game may make the player's moves stronger while
// it is on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/core/FeverData.h"

namespace ZR::Game::Managers {

class FeverManager final : public Engine::Component {
 public:
  // Fever started (true) or ended (false).
  static inline Engine::Event<bool> UpdateListeners;
  // The progress changed: the new progress and whether fever is on.
  static inline Engine::Event<float, bool> ProgressUpdatedListeners;

  // Below this the progress counts as empty and no longer drains.
  static constexpr float kEmpty = 0.0001f;

  bool IsFever() const { return m_IsFever; }
  float FeverProgress() const { return m_FeverProgress; }
  // Right gestures in the current quick run.
  int32_t FeverStepCount() const { return m_FeverStepCount; }

  // Ends the fever: empty, and both events tell it.
  void stopFever();

  // The values; the configuration's FeverData when none were set.
  void SetFeverData(const Data::FeverData& i_Data) {
    m_Data = i_Data;
    m_HasData = true;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override { m_Subscriptions.clear(); }
  void Update() override;

 private:
  const Data::FeverData& data();
  void reset();
  void gestureResultCallback(bool i_IsCorrect);
  void startFever();
  void setProgress(float i_Progress);

  bool m_IsFever = false;
  float m_FeverProgress = 0.0f;
  int32_t m_FeverStepCount = 0;
  // Game time of the last right gesture of the run.
  float m_LastStepTime = 0.0f;
  Data::FeverData m_Data;
  bool m_HasData = false;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Managers
