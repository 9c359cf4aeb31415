// Locks and drives. A spring becomes the compliance of a position-level constraint (1 / spring,
// 0 for an infinite spring); a damper an implicit velocity-level impulse.
#include "engine/physics/ConfigurableJoint.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolverBody.h"

namespace Engine {
namespace {

// Turns the joint's locks and drives into solver work in two passes: locks and springs become
// position constraints, dampers become velocity impulses. OnPrepare expresses the position target
// relative to the connected body, and the position pass reads that stored offset, so OnPrepare has
// to run first. The setters for targets and drives wake the body only when a value changes. An
// infinite spring becomes zero compliance, which makes its constraint rigid.
float Compliance(float spring) { return std::isinf(spring) ? 0.0f : 1.0f / spring; }

// A position-level multiplier is force times h squared: 100 N at h = 0.01 caps at 0.01. The
// velocity pass caps at force times h instead.
float ImpulseCap(float maximumForce, float h) {
  return std::isinf(maximumForce) ? SolverBody::kNoLimit : maximumForce * h * h;
}

}  // namespace

void ConfigurableJoint::Wake() {
  if (Rigidbody* b = body()) b->WakeUp();
}

void ConfigurableJoint::SetTargetPosition(Vector3 target) {
  // Setting the same target again every step must not keep a resting body awake.
  if (target == m_TargetPosition) return;
  m_TargetPosition = target;
  Wake();
}

void ConfigurableJoint::SetTargetVelocity(Vector3 velocity) {
  if (velocity == m_TargetVelocity) return;
  m_TargetVelocity = velocity;
  Wake();
}

void ConfigurableJoint::SetPositionDrive(const JointDrive& drive) {
  if (drive.positionSpring == m_PositionDrive.positionSpring &&
      drive.positionDamper == m_PositionDrive.positionDamper &&
      drive.maximumForce == m_PositionDrive.maximumForce) {
    return;
  }
  m_PositionDrive = drive;
  Wake();
}

void ConfigurableJoint::SetTargetRotation(Quaternion target) {
  target = target.normalized();
  if (target == m_TargetRotation) return;
  m_TargetRotation = target;
  Wake();
}

void ConfigurableJoint::SetTargetAngularVelocity(Vector3 velocity) {
  if (velocity == m_TargetAngularVelocity) return;
  m_TargetAngularVelocity = velocity;
  Wake();
}

void ConfigurableJoint::SetSlerpDrive(const JointDrive& drive) {
  if (drive.positionSpring == m_SlerpDrive.positionSpring &&
      drive.positionDamper == m_SlerpDrive.positionDamper &&
      drive.maximumForce == m_SlerpDrive.maximumForce) {
    return;
  }
  m_SlerpDrive = drive;
  Wake();
}

void ConfigurableJoint::OnPrepare(const SolverBody& a, const SolverBody* b) {
  (void)a;
  // Only the position drive reads the target (a muscle's locked socket never does).
  if (m_LinearMotion == ConfigurableJointMotion::Free && m_PositionDrive.positionSpring > 0.0f) {
    // The spring branch of SolvePositionsImpl reads this offset under the same condition; if the
    // two conditions diverged, it would pull towards a stale target.
    m_TargetLocal = LocalOnB(b, m_TargetPosition);
  }
}

// A damper alone counts as acting, since it resists motion without any spring.
bool ConfigurableJoint::ActsOnBodies() const {
  auto drives = [](const JointDrive& d) {
    return d.positionSpring > 0.0f || d.positionDamper > 0.0f;
  };
  return m_LinearMotion == ConfigurableJointMotion::Locked ||
         m_AngularMotion == ConfigurableJointMotion::Locked || drives(m_PositionDrive) ||
         drives(m_SlerpDrive);
}

void ConfigurableJoint::SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) {
  // A lock takes precedence over its drive. Rotation is corrected before the anchor, so the anchor
  // correction is the last applied and works from the updated rotation.
  if (m_AngularMotion == ConfigurableJointMotion::Locked) {
    SolveRotationLock(a, b, restRelativeRotation(), h);
  } else if (m_SlerpDrive.positionSpring > 0.0f) {
    const Quaternion target = RotationOf(b) * m_TargetRotation;
    const Vector3 correction = SolverBody::RotationBetween(a.q, target);
    AddTorque(SolverBody::SolveAngularConstraint(&a, b, correction,
                                                 Compliance(m_SlerpDrive.positionSpring), h,
                                                 ImpulseCap(m_SlerpDrive.maximumForce, h)),
              h);
  }
  if (m_LinearMotion == ConfigurableJointMotion::Locked) {
    SolveAnchorLock(a, b, h);
  } else if (m_PositionDrive.positionSpring > 0.0f) {
    AddForce(SolverBody::SolvePointConstraint(&a, AnchorA(a), b, PointOnB(b, m_TargetLocal),
                                              Compliance(m_PositionDrive.positionSpring), h,
                                              ImpulseCap(m_PositionDrive.maximumForce, h)),
             h);
  }
}

void ConfigurableJoint::SolveVelocitiesImpl(SolverBody& a, SolverBody* b, float h) {
  if (m_LinearMotion == ConfigurableJointMotion::Free && m_PositionDrive.positionDamper > 0.0f) {
    const Vector3 p = AnchorA(a);
    // Both bodies are sampled at the same point p, where the opposite impulses are later applied,
    // so the pair gains no net momentum.
    const Vector3 relative = a.PointVelocity(p) - (b ? b->PointVelocity(p) : Vector3::zero()) -
                             RotationOf(b) * m_TargetVelocity;
    const float speed = relative.magnitude();
    if (speed > 1e-9f) {
      const Vector3 n = relative / speed;
      const float w =
          a.PositionalInverseMass(p - a.x, n) + (b ? b->PositionalInverseMass(p - b->x, n) : 0.0f);
      const float dh = m_PositionDrive.positionDamper * h;
      // This solves the damper against the speed left after the impulse, speed - magnitude * w, so
      // a stiff damper does not overshoot into reversal. With speed 2, dh = 1 and w = 1 the
      // impulse is 1 and half the speed remains; for very large dh it tends to speed / w.
      float magnitude = speed * dh / (1.0f + dh * w);
      if (!std::isinf(m_PositionDrive.maximumForce)) {
        magnitude = Mathf::Min(magnitude, m_PositionDrive.maximumForce * h);
      }
      a.ApplyVelocityImpulse(-n * magnitude, p - a.x);
      if (b) b->ApplyVelocityImpulse(n * magnitude, p - b->x);
    }
  }
  if (m_AngularMotion == ConfigurableJointMotion::Free && m_SlerpDrive.positionDamper > 0.0f) {
    const Vector3 relative =
        a.w - (b ? b->w : Vector3::zero()) - RotationOf(b) * m_TargetAngularVelocity;
    const float speed = relative.magnitude();
    if (speed > 1e-9f) {
      const Vector3 n = relative / speed;
      const float w = a.AngularInverseMass(n) + (b ? b->AngularInverseMass(n) : 0.0f);
      const float dh = m_SlerpDrive.positionDamper * h;
      // The same implicit formula in angular terms, with w the pair's combined response to a
      // torque about n.
      float magnitude = speed * dh / (1.0f + dh * w);
      if (!std::isinf(m_SlerpDrive.maximumForce)) {
        magnitude = Mathf::Min(magnitude, m_SlerpDrive.maximumForce * h);
      }
      a.ApplyAngularVelocityImpulse(-n * magnitude);
      if (b) b->ApplyAngularVelocityImpulse(n * magnitude);
    }
  }
}

}  // namespace Engine
