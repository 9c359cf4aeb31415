// The world inverse inertia of a solver body and the point and angle constraints built from the
// single corrections in SolverBody.h.
#include "engine/physics/SolverBody.h"

#include <cmath>

namespace Engine {

void SolverBody::RefreshInertia() {
  // R * I^-1 * R^T with R the rotation matrix of the (unit) orientation; the world axes whose
  // rotation is frozen have their rows and columns zeroed. Written out term by term (in the
  // order of the plain triple loop, so the sums round alike): it runs for every moving body in
  // every substep.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  const float r00 = 1.0f - 2.0f * (yy + zz), r01 = 2.0f * (xy - wz), r02 = 2.0f * (xz + wy);
  const float r10 = 2.0f * (xy + wz), r11 = 1.0f - 2.0f * (xx + zz), r12 = 2.0f * (yz - wx);
  const float r20 = 2.0f * (xz - wy), r21 = 2.0f * (yz + wx), r22 = 1.0f - 2.0f * (xx + yy);
  const Matrix4x4& l = invInertiaLocal;
  const float l00 = l(0, 0), l01 = l(0, 1), l02 = l(0, 2);
  const float l10 = l(1, 0), l11 = l(1, 1), l12 = l(1, 2);
  const float l20 = l(2, 0), l21 = l(2, 1), l22 = l(2, 2);
  // a = R * I^-1, then row i of the result is a_i . R_j.
  auto worldRow = [&](float ri0, float ri1, float ri2) {
    const float a0 = ri0 * l00 + ri1 * l10 + ri2 * l20;
    const float a1 = ri0 * l01 + ri1 * l11 + ri2 * l21;
    const float a2 = ri0 * l02 + ri1 * l12 + ri2 * l22;
    return Vector3{a0 * r00 + a1 * r01 + a2 * r02, a0 * r10 + a1 * r11 + a2 * r12,
                   a0 * r20 + a1 * r21 + a2 * r22};
  };
  invInertiaWorld[0] = worldRow(r00, r01, r02);
  invInertiaWorld[1] = worldRow(r10, r11, r12);
  invInertiaWorld[2] = worldRow(r20, r21, r22);
  if (rotationFree == Vector3::one()) return;
  const float free[3] = {rotationFree.x, rotationFree.y, rotationFree.z};
  for (int i = 0; i < 3; ++i) {
    Vector3& row = invInertiaWorld[i];
    row = {row.x * free[i] * free[0], row.y * free[i] * free[1], row.z * free[i] * free[2]};
  }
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
