// The bullet's flight and its arrival.
#include "game/minigames/balloonwars/BalloonWarBullet.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/balloonwars/Balloon.h"
#include "game/minigames/balloonwars/BalloonCharacter.h"
#include "game/minigames/balloonwars/LeftEffects.h"

namespace ZR::Game::Objects {

// Carries a shot from the gun to its balloon. Init takes the aim once, so a balloon that moves
// meanwhile is not followed, yet moveCompleted still hits it on arrival. The creator stays
// readable on the bullet because the prize asks for it when its last balloon pops.
void BalloonWarBullet::Init(BalloonCharacter* i_Creator, Balloon* i_Victim) {
  m_Creator = i_Creator;
  m_Victim = i_Victim;
  m_MoveTween.Kill();
  if (i_Victim == nullptr) return;
  m_Target = i_Victim->AttackPosition();
  const float distance = Engine::Vector3::Distance(transform().position(), m_Target);
  // The speed is the same for any distance: 10 units at a velocity of 25 take 0.4 s. A velocity of
  // zero or less gives a flight of no length instead of a division by zero.
  const float duration = m_Velocity > 0.0f ? distance / m_Velocity : 0.0f;
  m_MoveTween = Engine::Tweening::Move(transform(), m_Target, duration)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .OnComplete([this] { moveCompleted(); });
}

void BalloonWarBullet::Start() {
  if (m_Muzzle) LeaveUnderLevelRoot(*m_Muzzle);
}

void BalloonWarBullet::moveCompleted() {
  if (Engine::GameObject* impact = m_Impact.Get()) {
    // Moved out before the bullet is deactivated below, which would hide an effect still parented
    // to it.
    LeaveUnderLevelRoot(*impact);
    impact->SetActive(true);
  }
  if (Balloon* victim = m_Victim.Get()) victim->Hit(*this);
  gameObject().SetActive(false);
}

}  // namespace ZR::Game::Objects
