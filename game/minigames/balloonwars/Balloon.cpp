// The balloon's picture, grow-in, moves, pop and tutorial highlight.
#include "game/minigames/balloonwars/Balloon.h"

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/balloonwars/LeftEffects.h"

namespace ZR::Game::Objects {

void Balloon::SetGestureType(eType i_Type) {
  m_GestureType = i_Type;
  if (!m_Colors.empty()) {
    // The type's number picks the colour and wraps round when there are fewer colours than types:
    // with three colours, type 4 takes index 4 % 3 = 1. The empty check above keeps the modulo
    // from dividing by zero.
    const Engine::Color color = m_Colors[static_cast<size_t>(i_Type) % m_Colors.size()];
    if (Engine::Renderer* body = m_Body.Get()) {
      if (std::shared_ptr<Engine::Material> paint = body->material()) paint->SetColor(color);
    }
    Engine::GameObject* pop = m_Explosion.Get();
    if (auto* particles = pop != nullptr ? pop->GetComponent<Engine::ParticleSystem>() : nullptr) {
      particles->settings().startColor = color;
    }
  }
  if (GestureSign* sign = m_Sign.Get()) sign->SetGestureType(i_Type);
}

Engine::Vector3 Balloon::AttackPosition() const {
  const Engine::Transform* point = m_AttackPosition.Get();
  return point != nullptr ? point->position() : transform().position();
}

void Balloon::Show() {
  m_Show.Kill();
  m_Show = Engine::Tweening::ScaleTo(transform(), 1.0f, m_ShowTime)
               .SetEase(Engine::Tweening::Ease::OutSine);
  m_State = eState::Idle;
}

void Balloon::Hit(BalloonWarBullet& i_Bullet) {
  if (m_State != eState::Idle) return;
  // Set before the callback runs, so another Hit, from inside the callback or from a later bullet,
  // stops at the check above and the prize is told once.
  m_State = eState::Die;
  // A copy: the prize may let go of its balloons while it hears of this one.
  if (const ExplosionCallback explosion = ExplosionEvent) explosion(*this, i_Bullet);
  if (Engine::GameObject* effect = m_Explosion.Get()) {
    // Moved out first: an effect still under the balloon would go inactive together with it below
    // and not be seen.
    LeaveUnderLevelRoot(*effect);
    effect->SetActive(true);
  }
  gameObject().SetActive(false);
}

void Balloon::ShowTutorialMask() {
  if (GestureSign* sign = m_Sign.Get()) sign->ShowTutorialMask();
}

void Balloon::HideTutorialMask(float i_Delay) {
  if (GestureSign* sign = m_Sign.Get()) sign->HideTutorialMask(i_Delay);
}

void Balloon::SetTransformData(Engine::Vector3 i_LocalPosition,
                               Engine::Vector3 i_LocalEulerAngles) {
  // The former move and turn end before new ones start; otherwise two tweens would write the same
  // position or rotation while both ran.
  m_SetLocalPosition.Kill();
  m_SetLocalRotation.Kill();
  m_SetLocalPosition = Engine::Tweening::LocalMove(transform(), i_LocalPosition, m_MoveTime)
                           .SetEase(Engine::Tweening::Ease::OutSine);
  m_SetLocalRotation = Engine::Tweening::LocalRotate(transform(), i_LocalEulerAngles, m_MoveTime)
                           .SetEase(Engine::Tweening::Ease::OutSine);
}

// Hit comes through here too, by deactivating the object, so a balloon popped while growing or
// moving leaves no tween running.
void Balloon::OnDisable() {
  m_SetLocalPosition.Kill();
  m_SetLocalRotation.Kill();
  m_Show.Kill();
}

}  // namespace ZR::Game::Objects
