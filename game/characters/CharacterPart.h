// A tween-driven body part (a fist or an elbow) that the climbing moves onto hooks: it remembers
// where it is heading and glides there in world space, and lets its physics body be held
// kinematic while it is moved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Characters {

class CharacterPart final : public Engine::Component {
 public:
  void SetBody(Engine::Rigidbody* i_Body) { m_Body = i_Body; }
  Engine::Rigidbody* Body() const { return m_Body.Get(); }
  Engine::Vector3 TargetPosition() const { return m_TargetPosition; }
  Engine::Vector3 TargetRotation() const { return m_TargetRotation; }

  // Stops the running move, remembers the target and tweens the world position to it.
  void MoveTo(Engine::Vector3 i_Position, float i_Time, Engine::Tweening::Ease i_Ease);
  // The same for the world rotation, as Euler angles.
  void RotationTo(Engine::Vector3 i_EulerAngles, float i_Time, Engine::Tweening::Ease i_Ease);
  void SetIsKinematic(bool i_IsKinematic);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Rigidbody> m_Body;
  Engine::Vector3 m_TargetPosition;
  Engine::Vector3 m_TargetRotation;
  Engine::Tweening::Tween m_MoveTween;
  Engine::Tweening::Tween m_RotationTween;
};

}  // namespace ZR::Game::Characters
