// A hook's grip poses and its shrink-away.
#include "game/minigames/climbing/ClimbHook.h"

#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Objects {

// Reads the grip poses live from the grip points, falling back to the hook's own transform, and
// flattens the visible part before switching it off.
ClimbHook::eType ClimbHook::GestureType() const {
  return m_GestureSign ? m_GestureSign->GestureType() : eType::Universal;
}

Engine::Vector3 ClimbHook::LeftPosition() const { return grip(m_Left).position(); }
Engine::Vector3 ClimbHook::RightPosition() const { return grip(m_Right).position(); }
Engine::Vector3 ClimbHook::LeftRotation() const { return grip(m_Left).eulerAngles(); }
Engine::Vector3 ClimbHook::RightRotation() const { return grip(m_Right).eulerAngles(); }

void ClimbHook::Hide() {
  if (!m_MainRender) return;
  // A repeated call replaces the running shrink, so two tweens never work on one scale.
  m_HideTween.Kill();
  Engine::GameObject* render = m_MainRender.Get();
  m_HideTween = Engine::Tweening::ScaleTo(render->transform(), {1.0f, 1.0f, 0.0f}, k_HideTime);
  m_HideTween.SetEase(Engine::Tweening::Ease::OutSine);
  // The visible part may be gone when the tween ends, so it is checked again.
  m_HideTween.OnComplete([this] {
    if (m_MainRender) m_MainRender->SetActive(false);
  });
}

}  // namespace ZR::Game::Objects
