// A joint that lets its body turn about one axis relative to the connected body (or the world):
// the anchors coincide and the hinge axes stay aligned; optional limits bound the angle.
#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// Angle range in degrees.
struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
};

class HingeJoint final : public Joint {
 public:
  // The hinge axis in the body's local frame (normalised; a zero axis keeps the old one).
  Vector3 axis() const { return m_Axis; }
  void SetAxis(Vector3 axis);
  bool useLimits() const { return m_UseLimits; }
  void SetUseLimits(bool useLimits) { m_UseLimits = useLimits; }
  JointLimits limits() const { return m_Limits; }
  void SetLimits(JointLimits limits) { m_Limits = limits; }

  // The body's turn about the axis since the joint was configured, in degrees (-180..180),
  // positive as Quaternion::AngleAxis turns. 0 before the joint's first step.
  float angle() const;

 protected:
  void OnConfigure(const SolverBody& a, const SolverBody* b) override;
  void SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) override;

 private:
  float AngleBetween(Quaternion qa, Quaternion qb) const;

  Vector3 m_Axis = Vector3::right();
  bool m_UseLimits = false;
  JointLimits m_Limits;
  bool m_Configured = false;
  Vector3 m_Reference;      // perpendicular to the axis, body frame
  Vector3 m_ConnectedAxis;  // the axis in the connected body's frame at rest
  Vector3 m_ConnectedReference;
};

}  // namespace Engine
