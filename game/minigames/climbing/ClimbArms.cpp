// Each arm turned from its shoulder towards its fist.
#include "game/minigames/climbing/ClimbArms.h"

namespace ZR::Game::Objects {

// Turns each arm target about a shoulder point so that it lies towards its fist. Enabling stores
// the local rest pose, each late update builds the reach anew from that stored pose, and disabling
// puts it back. The targets are therefore set before enabling.
void ClimbArms::SetArms(Engine::Transform* i_LeftTarget, Engine::Transform* i_LeftFist,
                        Engine::Transform* i_RightTarget, Engine::Transform* i_RightFist) {
  m_Arms[0].Target = i_LeftTarget;
  m_Arms[0].Fist = i_LeftFist;
  m_Arms[1].Target = i_RightTarget;
  m_Arms[1].Fist = i_RightFist;
}

void ClimbArms::OnEnable() {
  for (Arm& arm : m_Arms) {
    if (!arm.Target) continue;
    arm.RestPosition = arm.Target->localPosition();
    arm.RestRotation = arm.Target->localRotation();
  }
}

void ClimbArms::LateUpdate() {
  for (Arm& arm : m_Arms) {
    if (!arm.Target || !arm.Fist) continue;
    Engine::Transform& target = *arm.Target;
    const Engine::Transform* parent = target.parent();
    const Engine::Vector3 rest =
        parent != nullptr ? parent->TransformPoint(arm.RestPosition) : arm.RestPosition;
    const Engine::Vector3 up = parent != nullptr ? parent->up() : Engine::Vector3::up();
    const Engine::Vector3 shoulder = rest + up * k_HalfArm;
    Engine::Vector3 reach = arm.Fist->position() - shoulder;
    // A fist on the shoulder gives no direction, so the arm is left as it is.
    if (reach.sqrMagnitude() < 1e-6f) continue;
    reach = reach.normalized();
    // A hanging arm points down its parent's down axis; it turns to point at the fist.
    const Engine::Quaternion restRotation =
        parent != nullptr ? parent->rotation() * arm.RestRotation : arm.RestRotation;
    // With an upright parent and the rest position at y 1.0, the shoulder is at 1.3, and a fist
    // straight above puts the target at 1.6.
    target.SetPosition(shoulder + reach * k_HalfArm);
    target.SetRotation(Engine::Quaternion::FromToRotation(-up, reach) * restRotation);
  }
}

void ClimbArms::OnDisable() {
  for (Arm& arm : m_Arms) {
    if (!arm.Target) continue;
    arm.Target->SetLocalPosition(arm.RestPosition);
    arm.Target->SetLocalRotation(arm.RestRotation);
  }
}

}  // namespace ZR::Game::Objects
