// The bullet's flight and its arrival.
#include "game/minigames/pistolduel/PistolDuelBullet.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/pistolduel/PistolDuelCharacterController.h"
#include "game/tournament/LevelSpawner.h"

namespace ZR::Game::Objects {

namespace {

// Effects are left behind under the level root, so they go with the level; without a level root
// they stay where they are.
void LeaveUnderLevelRoot(Engine::GameObject& i_Effect) {
  if (Engine::Transform* root = Managers::LevelSpawner::Root()) {
    i_Effect.transform().SetParent(root, true);
  }
}

}  // namespace

void PistolDuelBullet::Init(PistolDuelCharacterController* i_Creator,
                            PistolDuelCharacterController* i_Victim,
                            MoveCompletedListener i_MoveCompletedListener, int i_Damage) {
  Damage = i_Damage;
  m_MoveCompletedListener = std::move(i_MoveCompletedListener);
  m_Creator = i_Creator;
  m_Victim = i_Victim;
  if (i_Creator == nullptr || i_Victim == nullptr) return;

  const Engine::Vector3 from = i_Creator->transform().position();
  const Engine::Vector3 to = i_Victim->transform().position();
  const Engine::Vector3 start = transform().position();
  // Beyond the victim along the line of fire (short of it for a negative offset), level with
  // the muzzle.
  m_Target = to + (to - from).normalized() * m_Offset;
  m_Target.y = start.y;
  const float distance = Engine::Vector3::Distance(start, m_Target);
  const float duration = m_Velocity > 0.0f ? distance / m_Velocity : 0.0f;
  m_MoveTween.Kill();
  m_MoveTween = Engine::Tweening::Move(transform(), m_Target, duration)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .OnComplete([this] { moveCompleted(); });
}

void PistolDuelBullet::Start() {
  if (m_Muzzle) LeaveUnderLevelRoot(*m_Muzzle);
}

void PistolDuelBullet::moveCompleted() {
  if (Engine::GameObject* impact = m_Impact.Get()) {
    LeaveUnderLevelRoot(*impact);
    impact->SetActive(true);
  }
  if (m_MoveCompletedListener) m_MoveCompletedListener(*this);
  gameObject().SetActive(false);
}

void PistolDuelBullet::OnDisable() { m_MoveTween.Kill(); }

}  // namespace ZR::Game::Objects
