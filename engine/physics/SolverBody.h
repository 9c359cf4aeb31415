// The state of one body while the physics world steps it, and the position-based corrections that
// joints and contacts apply to it (extended position-based dynamics: every constraint moves the
// bodies directly, weighted by their inverse mass and inverse inertia).
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Rigidbody;

struct SolverBody {
  Rigidbody* rigidbody = nullptr;
  // Pose of the centre of mass; the body's pivot is x - q * comLocal.
  Vector3 x;
  Quaternion q = Quaternion::identity();
  Vector3 v;
  Vector3 w;  // angular velocity, radians per second, world axes
  Vector3 xPrev;
  Quaternion qPrev = Quaternion::identity();
  // The pose integration predicted in this substep, before constraints corrected it.
  Vector3 xPredicted;
  Quaternion qPredicted = Quaternion::identity();
  Vector3 vPrev;  // velocities at the start of the substep (restitution reads them)
  Vector3 wPrev;
  Vector3 comLocal;
  // Per-axis inverse mass: a frozen axis has zero, a kinematic body zero on all.
  Vector3 invMass;
  Matrix4x4 invInertiaLocal = Matrix4x4::zero();
  // World axes whose rotation is frozen (1 = free, 0 = frozen).
  Vector3 rotationFree = Vector3::one();
  // The world inverse inertia (rows of a symmetric matrix, frozen axes zeroed), refreshed once
  // per substep: the corrections within a substep turn the body too little to matter.
  Vector3 invInertiaWorld[3];
  bool dynamic = false;

  Vector3 Pivot() const { return x - q * comLocal; }
  // World point of a body-local offset from the centre of mass.
  Vector3 PointFromCom(Vector3 localFromCom) const { return x + q * localFromCom; }
  Vector3 PointVelocity(Vector3 worldPoint) const { return v + Vector3::Cross(w, worldPoint - x); }

  void RefreshInertia();
  // The world inverse inertia applied to v (frozen rotation axes give nothing).
  Vector3 ApplyInvInertia(Vector3 vec) const {
    if (!dynamic) return Vector3::zero();
    return {Vector3::Dot(invInertiaWorld[0], vec), Vector3::Dot(invInertiaWorld[1], vec),
            Vector3::Dot(invInertiaWorld[2], vec)};
  }
  // How far a unit push along n at offset r from the centre moves the point (inverse mass seen
  // along n), and the same for a pure rotation about n.
  float PositionalInverseMass(Vector3 r, Vector3 n) const;
  float AngularInverseMass(Vector3 n) const;

  // A positional impulse p at offset r (already scaled as the constraint asks): moves the centre
  // and turns the body. Velocity impulses do the same to v and w.
  void ApplyPositionImpulse(Vector3 p, Vector3 r);
  void ApplyRotationImpulse(Vector3 p);
  void ApplyVelocityImpulse(Vector3 p, Vector3 r);
  void ApplyAngularVelocityImpulse(Vector3 p);

  // Rotates q by the small rotation vector (axis times radians).
  static Quaternion Rotated(Quaternion q, Vector3 rotationVector);
  // The rotation vector that takes `from` to `to` (shorter way round).
  static Vector3 RotationBetween(Quaternion from, Quaternion to);

  // Moves the points pa (on a) and pb (on b) together along their difference, with the given
  // compliance (inverse stiffness, 0 = rigid). Either body may be null (a fixed world point).
  // Returns the positional impulse applied to a (its length divided by h squared is the force).
  // maxImpulse caps the correction (a drive's maximum force times h squared).
  static Vector3 SolvePointConstraint(SolverBody* a, Vector3 pa, SolverBody* b, Vector3 pb,
                                      float compliance, float h, float maxImpulse = kNoLimit);
  // Turns a by the rotation vector `correction` (and b by its opposite share), with compliance.
  // Returns the angular impulse applied to a.
  static Vector3 SolveAngularConstraint(SolverBody* a, SolverBody* b, Vector3 correction,
                                        float compliance, float h, float maxImpulse = kNoLimit);

  static constexpr float kNoLimit = 3.0e38f;
};

}  // namespace Engine
