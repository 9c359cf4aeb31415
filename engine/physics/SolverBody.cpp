// Position-based corrections on solver bodies. Rotations are applied exactly (not by the
// small-angle formula) so that rigid constraints land on their target in one correction.
#include "engine/physics/SolverBody.h"

#include <cmath>

namespace Engine {

void SolverBody::RefreshInertia() {
  // R * I^-1 * R^T with R the rotation matrix of the (unit) orientation; the world axes whose
  // rotation is frozen have their rows and columns zeroed.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  const float r[3][3] = {{1.0f - 2.0f * (yy + zz), 2.0f * (xy - wz), 2.0f * (xz + wy)},
                         {2.0f * (xy + wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz - wx)},
                         {2.0f * (xz - wy), 2.0f * (yz + wx), 1.0f - 2.0f * (xx + yy)}};
  const Matrix4x4& local = invInertiaLocal;
  float a[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      a[i][j] = r[i][0] * local(0, j) + r[i][1] * local(1, j) + r[i][2] * local(2, j);
    }
  }
  const float free[3] = {rotationFree.x, rotationFree.y, rotationFree.z};
  for (int i = 0; i < 3; ++i) {
    float row[3];
    for (int j = 0; j < 3; ++j) {
      row[j] = (a[i][0] * r[j][0] + a[i][1] * r[j][1] + a[i][2] * r[j][2]) * free[i] * free[j];
    }
    invInertiaWorld[i] = {row[0], row[1], row[2]};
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
