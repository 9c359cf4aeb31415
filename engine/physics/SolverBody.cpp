// Position-based corrections on solver bodies. Rotations are applied exactly (not by the
// small-angle formula) so that rigid constraints land on their target in one correction.
#include "engine/physics/SolverBody.h"

#include <cmath>

namespace Engine {

void SolverBody::RefreshInertia() {
  // R * I^-1 * R^T, column by column of R^T (the world axes seen in the body frame).
  const Quaternion inverse = Quaternion::Inverse(q);
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 columns[3];
  for (int j = 0; j < 3; ++j) columns[j] = q * invInertiaLocal.MultiplyVector(inverse * axes[j]);
  const float free[3] = {rotationFree.x, rotationFree.y, rotationFree.z};
  for (int i = 0; i < 3; ++i) {
    const float c[3] = {columns[0].x, columns[1].x, columns[2].x};
    const float r[3] = {columns[0].y, columns[1].y, columns[2].y};
    const float f[3] = {columns[0].z, columns[1].z, columns[2].z};
    const float* row = i == 0 ? c : (i == 1 ? r : f);
    invInertiaWorld[i] = {row[0] * free[i] * free[0], row[1] * free[i] * free[1],
                          row[2] * free[i] * free[2]};
  }
}

float SolverBody::PositionalInverseMass(Vector3 r, Vector3 n) const {
  if (!dynamic) return 0.0f;
  const float linear = n.x * n.x * invMass.x + n.y * n.y * invMass.y + n.z * n.z * invMass.z;
  const Vector3 rn = Vector3::Cross(r, n);
  return linear + Vector3::Dot(rn, ApplyInvInertia(rn));
}

float SolverBody::AngularInverseMass(Vector3 n) const {
  if (!dynamic) return 0.0f;
  return Vector3::Dot(n, ApplyInvInertia(n));
}

void SolverBody::ApplyPositionImpulse(Vector3 p, Vector3 r) {
  if (!dynamic) return;
  x += Vector3::Scale(p, invMass);
  q = Rotated(q, ApplyInvInertia(Vector3::Cross(r, p)));
}

void SolverBody::ApplyRotationImpulse(Vector3 p) {
  if (!dynamic) return;
  q = Rotated(q, ApplyInvInertia(p));
}

void SolverBody::ApplyVelocityImpulse(Vector3 p, Vector3 r) {
  if (!dynamic) return;
  v += Vector3::Scale(p, invMass);
  w += ApplyInvInertia(Vector3::Cross(r, p));
}

void SolverBody::ApplyAngularVelocityImpulse(Vector3 p) {
  if (!dynamic) return;
  w += ApplyInvInertia(p);
}

Quaternion SolverBody::Rotated(Quaternion rotation, Vector3 rotationVector) {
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

Vector3 SolverBody::RotationBetween(Quaternion from, Quaternion to) {
  Quaternion d = to * Quaternion::Inverse(from);
  if (d.w < 0.0f) d = {-d.x, -d.y, -d.z, -d.w};
  const Vector3 axis{d.x, d.y, d.z};
  const float s = axis.magnitude();
  if (s < 1e-12f) return Vector3::zero();
  const float angle = 2.0f * std::atan2(s, d.w);
  return axis * (angle / s);
}

Vector3 SolverBody::SolvePointConstraint(SolverBody* a, Vector3 pa, SolverBody* b, Vector3 pb,
                                         float compliance, float h, float maxImpulse) {
  const Vector3 delta = pb - pa;
  const float c = delta.magnitude();
  if (c < 1e-9f) return Vector3::zero();
  const Vector3 n = delta / c;
  const Vector3 ra = a ? pa - a->x : Vector3::zero();
  const Vector3 rb = b ? pb - b->x : Vector3::zero();
  const float wa = a ? a->PositionalInverseMass(ra, n) : 0.0f;
  const float wb = b ? b->PositionalInverseMass(rb, n) : 0.0f;
  const float alpha = compliance / (h * h);
  const float denominator = wa + wb + alpha;
  if (denominator <= 0.0f) return Vector3::zero();
  const Vector3 p = n * Mathf::Min(c / denominator, maxImpulse);
  if (a) a->ApplyPositionImpulse(p, ra);
  if (b) b->ApplyPositionImpulse(-p, rb);
  return p;
}

Vector3 SolverBody::SolveAngularConstraint(SolverBody* a, SolverBody* b, Vector3 correction,
                                           float compliance, float h, float maxImpulse) {
  const float angle = correction.magnitude();
  if (angle < 1e-9f) return Vector3::zero();
  const Vector3 n = correction / angle;
  const float wa = a ? a->AngularInverseMass(n) : 0.0f;
  const float wb = b ? b->AngularInverseMass(n) : 0.0f;
  const float alpha = compliance / (h * h);
  const float denominator = wa + wb + alpha;
  if (denominator <= 0.0f) return Vector3::zero();
  const Vector3 p = n * Mathf::Min(angle / denominator, maxImpulse);
  if (a) a->ApplyRotationImpulse(p);
  if (b) b->ApplyRotationImpulse(-p);
  return p;
}

}  // namespace Engine
