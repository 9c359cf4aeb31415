// A joint whose linear and angular freedom are chosen separately, with springs that drive the
// body towards a target pose: the joint behind the puppet's muscles and pins.
//   Linear Locked: the anchors coincide (a ball socket). Linear Free: the anchor is pulled
//     towards `targetPosition` (connected body's local space, world space without one) by
//     `positionDrive`.
//   Angular Locked: the relative rotation stays at its rest value. Angular Free: the body's
//     rotation is pulled towards connected rotation * `targetRotation` (the world rotation
//     `targetRotation` without a connected body) by `slerpDrive`.
// A drive's spring (N/m, N m/rad) may be infinite: the target is then held exactly. Its damper
// (N s/m, N m s/rad) resists the velocity relative to targetVelocity / targetAngularVelocity
// (connected body's axes). maximumForce caps what the drive applies.
#pragma once

#include <limits>

#include "engine/physics/Joint.h"

namespace Engine {

enum class ConfigurableJointMotion { Locked, Free };

struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  float maximumForce = std::numeric_limits<float>::infinity();
};

class ConfigurableJoint final : public Joint {
 public:
  ConfigurableJointMotion linearMotion() const { return m_LinearMotion; }
  void SetLinearMotion(ConfigurableJointMotion motion) { m_LinearMotion = motion; }
  ConfigurableJointMotion angularMotion() const { return m_AngularMotion; }
  void SetAngularMotion(ConfigurableJointMotion motion) { m_AngularMotion = motion; }

  Vector3 targetPosition() const { return m_TargetPosition; }
  void SetTargetPosition(Vector3 target);
  Vector3 targetVelocity() const { return m_TargetVelocity; }
  void SetTargetVelocity(Vector3 velocity);
  const JointDrive& positionDrive() const { return m_PositionDrive; }
  void SetPositionDrive(const JointDrive& drive);

  Quaternion targetRotation() const { return m_TargetRotation; }
  void SetTargetRotation(Quaternion target);
  Vector3 targetAngularVelocity() const { return m_TargetAngularVelocity; }
  void SetTargetAngularVelocity(Vector3 velocity);
  const JointDrive& slerpDrive() const { return m_SlerpDrive; }
  void SetSlerpDrive(const JointDrive& drive);

 protected:
  void OnPrepare(const SolverBody& a, const SolverBody* b) override;
  void SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) override;
  void SolveVelocitiesImpl(SolverBody& a, SolverBody* b, float h) override;
  // Both motions free and both drives without spring or damper: a pin at zero weight.
  bool ActsOnBodies() const override;

 private:
  // Any change of what the body is driven to wakes it.
  void Wake();

  ConfigurableJointMotion m_LinearMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion m_AngularMotion = ConfigurableJointMotion::Free;
  Vector3 m_TargetPosition;
  Vector3 m_TargetVelocity;
  JointDrive m_PositionDrive;
  Quaternion m_TargetRotation = Quaternion::identity();
  Vector3 m_TargetAngularVelocity;
  JointDrive m_SlerpDrive;
  Vector3 m_TargetLocal;  // per step: the target as an offset from b's centre (or world)
};

}  // namespace Engine
