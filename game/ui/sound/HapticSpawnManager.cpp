// The haptic requests of a frame and their sources.
#include "game/ui/sound/HapticSpawnManager.h"

#include "engine/core/Ref.h"
#include "game/characters/CharacterBase.h"
#include "game/core/GameConfig.h"
#include "game/core/HapticManager.h"
#include "game/core/Managers.h"
#include "game/gestures/GestureVerdict.h"
#include "game/ui/countdown/TimerGo.h"

namespace ZR::Game::Managers {

// Gathers vibration requests and plays at most one of them per update. The handlers set up in
// OnEnable turn game events into calls of Haptic, which keeps the strongest request in
// m_LastPriority and m_HapticType. Update then empties that slot and passes the type on.
void HapticSpawnManager::Haptic(eEvent i_Event) {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  if (config == nullptr) return;
  const Data::HapticSpawnData& settings = config->Settings.Haptic;
  const Data::HapticData* record = settings.GetHapticData(i_Event);
  // An empty slot holds -1, so a priority of 0 is accepted and a negative one is not. With 2
  // pending, another 2 is ignored and a 3 replaces it.
  if (record == nullptr || !record->IsWork || record->Priority <= m_LastPriority) return;
  if (!settings.IsWork()) return;
  m_LastPriority = record->Priority;
  m_HapticType = record->HapticType;
}

void HapticSpawnManager::Update() {
  if (m_LastPriority < 0) return;
  // Cleared before the manager is looked up, so a request that cannot be played is dropped and
  // does not block later, weaker ones.
  m_LastPriority = -1;
  if (ZandrelSDKSlim::Managers::IsInstanceNull()) return;
  if (ZandrelSDKSlim::HapticManager* haptics =
          ZandrelSDKSlim::Managers::Instance().HapticManager.Get()) {
    haptics->Haptic(m_HapticType, false, true);
  }
}

void HapticSpawnManager::OnEnable() {
  Engine::Ref<HapticSpawnManager> self(this);
  auto ask = [self](eEvent i_Event) {
    if (HapticSpawnManager* live = self.Get()) live->Haptic(i_Event);
  };
  m_Subscriptions.push_back(Objects::GestureVerdict::Listeners.Subscribe([ask](bool i_IsCorrect) {
    ask(i_IsCorrect ? eEvent::CorrectGesture : eEvent::InCorrectGesture);
  }));
  using Characters::CharacterBase;
  m_Subscriptions.push_back(CharacterBase::StateUpdatedListeners.Subscribe(
      [ask](CharacterBase& i_Character, CharacterBase::eState i_State) {
        // The listeners are shared by all characters, so contestants other than the main player
        // are filtered out here.
        if (!i_Character.IsMainPlayer()) return;
        if (i_State == CharacterBase::eState::Defeat) ask(eEvent::LevelFail);
        if (i_State == CharacterBase::eState::Victory) ask(eEvent::LevelWin);
      }));
  m_Subscriptions.push_back(UI::TimerGo::StepListeners.Subscribe(
      [ask](int i_StepIndex, int i_StepCount, const UI::TimerGo::StepData&) {
        ask(i_StepIndex + 1 == i_StepCount ? eEvent::TimeGoLast : eEvent::TimerGoSimple);
      }));
}

void HapticSpawnManager::OnDisable() { m_Subscriptions.clear(); }

}  // namespace ZR::Game::Managers
