// Hinge: anchor lock, axis alignment and the angle limit, each a position-level correction.
#include "engine/physics/HingeJoint.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolverBody.h"

namespace Engine {
namespace {

// Aligns the two hinge axes, limits the turn about them and then locks the anchors. OnConfigure
// records the axis and a perpendicular reference in the connected body's frame; the solver and
// angle() later measure the turn against that reference through AngleBetween. Changing the axis
// requests a new configuration, because the stored vectors depend on it.
Vector3 Perpendicular(Vector3 axis) {
  const Vector3 side = std::fabs(axis.y) < 0.9f ? Vector3::Cross(axis, Vector3::up())
                                                : Vector3::Cross(axis, Vector3::right());
  return side.normalized();
}

}  // namespace

void HingeJoint::SetAxis(Vector3 axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero()) return;
  m_Axis = unit;
  RequestConfigure();
}

void HingeJoint::OnConfigure(const SolverBody& a, const SolverBody* b) {
  const Quaternion toB = Quaternion::Inverse(RotationOf(b));
  m_Reference = Perpendicular(m_Axis);
  m_ConnectedAxis = toB * (a.q * m_Axis);
  m_ConnectedReference = toB * (a.q * m_Reference);
  m_Configured = true;
}

float HingeJoint::AngleBetween(Quaternion qa, Quaternion qb) const {
  const Vector3 axisWorld = qa * m_Axis;
  const Vector3 mine = qa * m_Reference;
  // Projection drops any axis misalignment, so only the turn about the axis is measured.
  const Vector3 rest = Vector3::ProjectOnPlane(qb * m_ConnectedReference, axisWorld);
  return Vector3::SignedAngle(rest, mine, axisWorld);
}

float HingeJoint::angle() const {
  if (!m_Configured) return 0.0f;
  const Rigidbody* a = body();
  if (a == nullptr) return 0.0f;
  const Rigidbody* b = connectedBody();
  return AngleBetween(a->rotation(), b ? b->rotation() : Quaternion::identity());
}

void HingeJoint::SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) {
  const Vector3 mine = a.q * m_Axis;
  const Vector3 theirs = RotationOf(b) * m_ConnectedAxis;
  const Vector3 cross = Vector3::Cross(mine, theirs);
  const float s = cross.magnitude();
  if (s > 1e-9f) {
    // atan2 stays correct beyond 90 degrees, where s alone is ambiguous; scaling cross by turn / s
    // gives a rotation vector of length turn.
    const float turn = std::atan2(s, Vector3::Dot(mine, theirs));
    AddTorque(SolverBody::SolveAngularConstraint(&a, b, cross * (turn / s), 0.0f, h), h);
  }
  if (m_UseLimits) {
    const float current = AngleBetween(a.q, RotationOf(b));
    const float clamped = Mathf::Clamp(current, m_Limits.min, m_Limits.max);
    if (clamped != current) {
      // At 50 degrees with a maximum of 45 this is a turn of -5 degrees, about -0.087 radians.
      const Vector3 correction = (a.q * m_Axis) * ((clamped - current) * Mathf::Deg2Rad);
      AddTorque(SolverBody::SolveAngularConstraint(&a, b, correction, 0.0f, h), h);
    }
  }
  SolveAnchorLock(a, b, h);
}

}  // namespace Engine
