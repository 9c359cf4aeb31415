// Matrix products, inversion and the standard transform and projection builders.
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace Engine {

bool Matrix4x4::ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  for (int i = 0; i < 16; ++i) {
    // Written as a negated <= so that a NaN on either side, for which every comparison is false,
    // counts as a difference.
    if (!(std::fabs(a.m[i] - b.m[i]) <= tolerance)) return false;
  }
  return true;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      // Column c of the result is this matrix applied to column c of o, which is why o acts first
      // on a point.
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
      r(row, c) = sum;
    }
  }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  // The product is a blend of the columns weighted by v, so w = 1 adds the translation in column 3
  // and w = 0 drops it.
  return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  // A point on the eye plane (w = 0) has no projection; leave it undivided rather than infinite.
  if (r.w == 0.0f) return r.xyz();
  return r.xyz() / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  // The bottom row is never read, so a matrix from Perspective needs MultiplyPoint instead.
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // Column 3 is left out, so translation has no effect; the result keeps the matrix's scale and is
  // not renormalised.
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.SetRow(i, GetColumn(i));
  return r;
}

namespace {

// Cofactors of the 4x4 matrix a (any storage order, since inv(A^T) = inv(A)^T), in double.
std::array<double, 16> Adjugate(const std::array<float, 16>& f, double& det) {
  // Widened to double before multiplying, because the sums of signed triple products below can
  // cancel heavily.
  std::array<double, 16> a{};
  for (int i = 0; i < 16; ++i) a[i] = f[i];
  std::array<double, 16> inv{};
  // Each cofactor is stored at its transposed position: inv[0], inv[4], inv[8] and inv[12] belong
  // to a[0] to a[3]. Dividing by the determinant is all that remains for the inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expansion along a[0] to a[3], reusing their cofactors. For Scale(2, 3, 4), inv[0] is 12 and
  // det is 2 * 12 = 24, so the inverse starts with 12 / 24 = 0.5.
  det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  return inv;
}

}  // namespace

float Matrix4x4::determinant() const {
  double det = 0.0;
  Adjugate(m, det);
  return static_cast<float>(det);
}

std::optional<Matrix4x4> Matrix4x4::TryInverse() const {
  double det = 0.0;
  const std::array<double, 16> adj = Adjugate(m, det);
  // Tests the double, not determinant(): a uniform scale of 1e-16 has a determinant near 1e-48,
  // which becomes 0 as a float but still inverts here. Only an exact zero or a non-finite value is
  // refused, so nearly singular matrices pass and give very large entries.
  if (det == 0.0 || !std::isfinite(det)) return std::nullopt;
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(adj[i] / det);
  return r;
}

Matrix4x4 Matrix4x4::inverse() const { return TryInverse().value_or(zero()); }

Quaternion Matrix4x4::rotation() const {
  // Columns 2 and 1 are where +Z and +Y end up. Column 0 is not read, so mirroring along X does
  // not show in the result.
  return Quaternion::LookRotation(GetColumn(2).xyz(), GetColumn(1).xyz());
}

Vector3 Matrix4x4::lossyScale() const {
  // Lengths carry no sign, so a scale of -2 reads back as 2.
  return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(),
          GetColumn(2).xyz().magnitude()};
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r = identity();
  r.SetColumn(3, {t, 1.0f});
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  return {{s.x, 0, 0, 0}, {0, s.y, 0, 0}, {0, 0, s.z, 0}, {0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // The expansion below holds only for a unit quaternion; a near-zero one becomes identity here.
  const Quaternion q = rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // The three vectors are the images of the X, Y and Z axes. For 90 degrees about Y, yy and wy are
  // both 0.5, giving right = (0, 0, -1) and forward = (1, 0, 0).
  const Vector3 right{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
  const Vector3 up{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
  const Vector3 forward{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
  // Scaling whole columns makes the scale act before the rotation.
  return {
      {right * scale.x, 0.0f}, {up * scale.y, 0.0f}, {forward * scale.z, 0.0f}, {position, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Cotangent of half the vertical angle: 90 degrees gives 1, and a narrower view gives a larger
  // factor.
  const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // With zNear = 1 and zFar = 3, depth is -2 and the two z terms are -2 and -3. A point at z = -1
  // gives -1 / 1 = -1, and one at z = -3 gives 3 / 3 = 1.
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = 2.0f * zFar * zNear / depth;
  // Makes w equal to -z, the distance in front of the eye, for the later divide. Element (3, 3)
  // must stay 0, hence the start from a zero matrix.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  // Starting from identity keeps w at 1, so size does not change with distance.
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  // Moves the centre of the box to the origin: left = 0 and right = 10 give scale 0.2 and offset
  // -1, so 0 maps to -1 and 10 to 1.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  // When from equals to there is no direction to face, and LookRotation falls back to identity.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

}  // namespace Engine
