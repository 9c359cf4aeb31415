// The praise text created under the interface node on every correct gesture where it belongs.
#include "game/ui/effects/EffectsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/CharacterSignals.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/ui/effects/RewardEffectV4.h"

namespace ZR::Game::UI {

// Listens for gesture results while enabled and turns a correct one into a new praise object,
// provided the current mini-game passes the filter here. Each praise is a separate instance that
// gets its colour and word at creation; nothing is kept about it afterwards.
bool EffectsSpawner::IsPraised(Data::GameConstants::eMiniGameType i_MiniGame) {
  using eMiniGameType = Data::GameConstants::eMiniGameType;
  return i_MiniGame == eMiniGameType::Running || i_MiniGame == eMiniGameType::PistolDuel;
}

void EffectsSpawner::OnEnable() {
  // The callback captures this, so the subscription is held in a member that OnDisable resets.
  m_GestureResultSubscription = MiniGames::MiniGameBase::GestureResultListeners.Subscribe(
      [this](bool i_IsCorrect) { gestureResultCallback(i_IsCorrect); });
}

void EffectsSpawner::gestureResultCallback(bool i_IsCorrect) {
  if (!i_IsCorrect || !m_Prefabs.RewardEffectV4) return;
  // The mini-game is read at each gesture, so a change of mini-game needs no new subscription.
  if (!IsPraised(Characters::CharacterSignals::CurrentMiniGame())) return;
  Engine::GameObject* parent = m_UIParent ? &m_UIParent->gameObject() : &gameObject();
  Engine::GameObject& created = world().Instantiate(m_Prefabs.RewardEffectV4, parent);
  RewardEffectV4* effect = created.GetComponent<RewardEffectV4>();
  if (effect == nullptr) return;
  effect->SetRandomColor();
  effect->SetRandomText();
}

}  // namespace ZR::Game::UI
