// The foot's jump through the transform tween shortcut.
#include "game/characters/CharacterFoot.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Characters {

void CharacterFoot::AnimateToTargetPosition(Engine::Vector3 i_Position) {
  m_MoveTween.Kill();
  m_TargetPosition = i_Position;
  const Data::TweenBaseData& basic = m_MoveAnimationData.Basic;
  m_MoveTween =
      Engine::Tweening::Jump(transform(), i_Position, m_MoveAnimationData.Power, 1, basic.Time);
  m_MoveTween.SetDelay(basic.Delay).SetEase(basic.Ease);
}

void CharacterFoot::SetIsKinematic(bool i_IsKinematic) {
  if (m_Body) m_Body->SetIsKinematic(i_IsKinematic);
}

}  // namespace ZR::Game::Characters
