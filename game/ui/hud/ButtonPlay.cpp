// The play button.
#include "game/ui/hud/ButtonPlay.h"

#include "game/core/GameManager.h"

namespace ZR::Game::UI {

namespace {

void levelStarted() {
  if (Managers::GameManager::IsInstanceNull()) return;
  Managers::GameManager::Instance().LevelStarted();
}

}  // namespace

void ButtonPlay::OnEnable() {
  // A touch-down button never clicks: its presses are not heard at all.
  if (m_Type == eType::Click) ButtonBase::OnEnable();
}

void ButtonPlay::OnDown() {
  if (m_Type == eType::Click) levelStarted();
}

void ButtonPlay::OnPointerDown(Engine::PointerEventData&) {
  if (m_Type == eType::Down && isActiveAndEnabled()) levelStarted();
}

}  // namespace ZR::Game::UI
