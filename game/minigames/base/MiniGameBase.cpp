// The mini-game base's wiring to the level start and to the gesture capture.
#include "game/minigames/base/MiniGameBase.h"

#include "game/core/GameManager.h"
#include "game/gestures/ButtonGestureInput.h"

namespace ZR::Game::MiniGames {

// Ties a mini-game's lifecycle to the level-start and gesture events and forwards both to virtual
// hooks. Start raises the ready event before onStart, so its listeners cannot rely on setup done
// there.
void MiniGameBase::Start() {
  if (m_IsAutoStart) sendReadyEvent();
  onStart();
}

void MiniGameBase::OnEnable() {
  m_LevelStartedSubscription =
      Managers::GameManager::OnLevelStarted.Subscribe([this] { levelStartedCallback(); });
  m_GestureSubscription = Objects::ButtonGestureInput::GestureListeners.Subscribe(
      [this](eType i_GestureType) { inputGestureCallback(i_GestureType); });
  // Runs last, so both subscriptions already exist when the subclass hook executes.
  onEnable();
}

void MiniGameBase::OnDisable() {
  m_LevelStartedSubscription.Reset();
  m_GestureSubscription.Reset();
  onDisable();
}

MiniGameBase::CharacterBase* MiniGameBase::getPlayer() const {
  for (const Engine::Ref<CharacterBase>& character : m_Characters) {
    // Empty references are skipped; with several players the earliest entry wins.
    if (character && character->TypeCharacter() == CharacterBase::eCharacterType::Player) {
      return character.Get();
    }
  }
  return nullptr;
}

}  // namespace ZR::Game::MiniGames
