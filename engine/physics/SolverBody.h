// The state of one body while the physics world steps it, and the position-based corrections that
// joints and contacts apply to it (extended position-based dynamics: every constraint moves the
// bodies directly, weighted by their inverse mass and inverse inertia).
#pragma once

#include <cmath>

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

// The corrections every constraint applies, inline: each joint solve makes several of them.
// Rotations are applied exactly (not by the small-angle formula) so that rigid constraints land
// on their target in one correction.

inline float SolverBody::PositionalInverseMass(Vector3 r, Vector3 n) const {
  if (!dynamic) return 0.0f;
  const float linear = n.x * n.x * invMass.x + n.y * n.y * invMass.y + n.z * n.z * invMass.z;
  const Vector3 rn = Vector3::Cross(r, n);
  return linear + Vector3::Dot(rn, ApplyInvInertia(rn));
}

inline float SolverBody::AngularInverseMass(Vector3 n) const {
  if (!dynamic) return 0.0f;
  return Vector3::Dot(n, ApplyInvInertia(n));
}

inline void SolverBody::ApplyPositionImpulse(Vector3 p, Vector3 r) {
  if (!dynamic) return;
  x += Vector3::Scale(p, invMass);
  q = Rotated(q, ApplyInvInertia(Vector3::Cross(r, p)));
}

inline void SolverBody::ApplyRotationImpulse(Vector3 p) {
  if (!dynamic) return;
  q = Rotated(q, ApplyInvInertia(p));
}

inline void SolverBody::ApplyVelocityImpulse(Vector3 p, Vector3 r) {
  if (!dynamic) return;
  v += Vector3::Scale(p, invMass);
  w += ApplyInvInertia(Vector3::Cross(r, p));
}

inline void SolverBody::ApplyAngularVelocityImpulse(Vector3 p) {
  if (!dynamic) return;
  w += ApplyInvInertia(p);
}

inline Quaternion SolverBody::Rotated(Quaternion rotation, Vector3 rotationVector) {
  const float angle2 = rotationVector.sqrMagnitude();
  if (angle2 < 1e-24f) return rotation;
  if (angle2 < 1e-6f) {
    // Below a milliradian the first-order update is exact to float precision.
    const Quaternion spin{rotationVector.x * 0.5f, rotationVector.y * 0.5f, rotationVector.z * 0.5f,
                          0.0f};
    const Quaternion d = spin * rotation;
    return Quaternion{rotation.x + d.x, rotation.y + d.y, rotation.z + d.z, rotation.w + d.w}
        .normalized();
  }
  const float angle = std::sqrt(angle2);
  const float half = 0.5f * angle;
  const float s = std::sin(half) / angle;
  const Quaternion delta{rotationVector.x * s, rotationVector.y * s, rotationVector.z * s,
                         std::cos(half)};
  return (delta * rotation).normalized();
}

inline Vector3 SolverBody::RotationBetween(Quaternion from, Quaternion to) {
  // The orientations are unit quaternions: the conjugate is the inverse.
  Quaternion d = to * Quaternion{-from.x, -from.y, -from.z, from.w};
  if (d.w < 0.0f) d = {-d.x, -d.y, -d.z, -d.w};
  const Vector3 axis{d.x, d.y, d.z};
  const float s2 = axis.sqrMagnitude();
  if (s2 < 1e-24f) return Vector3::zero();
  // angle = 2 atan(s / w); for small ratios the series to r^5 is exact to float precision.
  const float s = std::sqrt(s2);
  if (d.w > 0.0f && s < 0.05f * d.w) {
    const float r = s / d.w;
    const float r2 = r * r;
    const float angleOverS = 2.0f * (1.0f - r2 * (1.0f / 3.0f) + r2 * r2 * 0.2f) / d.w;
    return axis * angleOverS;
  }
  const float angle = 2.0f * std::atan2(s, d.w);
  return axis * (angle / s);
}

}  // namespace Engine
