// World-space moves of a body part through the transform tween shortcuts.
#include "game/characters/CharacterPart.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Characters {

// The position target starts where the part stands, so TargetPosition() holds before the first
// MoveTo(). The rotation target changes only in RotationTo().
void CharacterPart::OnEnable() { m_TargetPosition = transform().position(); }

// Both tweens stop where they are, and enabling the part again does not resume them.
void CharacterPart::OnDisable() {
  m_MoveTween.Kill();
  m_RotationTween.Kill();
}

void CharacterPart::MoveTo(Engine::Vector3 i_Position, float i_Time,
                           Engine::Tweening::Ease i_Ease) {
  m_MoveTween.Kill();
  m_TargetPosition = i_Position;
  m_MoveTween = Engine::Tweening::Move(transform(), i_Position, i_Time);
  m_MoveTween.SetEase(i_Ease);
}

void CharacterPart::RotationTo(Engine::Vector3 i_EulerAngles, float i_Time,
                               Engine::Tweening::Ease i_Ease) {
  // Only the rotation tween is stopped: position and rotation run separately, so a turn leaves a
  // running move alone.
  m_RotationTween.Kill();
  m_TargetRotation = i_EulerAngles;
  m_RotationTween = Engine::Tweening::Rotate(transform(), i_EulerAngles, i_Time);
  m_RotationTween.SetEase(i_Ease);
}

void CharacterPart::SetIsKinematic(bool i_IsKinematic) {
  if (m_Body) m_Body->SetIsKinematic(i_IsKinematic);
}

}  // namespace ZR::Game::Characters
