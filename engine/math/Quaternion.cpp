// Quaternion construction, decomposition and interpolation. The trigonometry runs in double so
// that Euler round trips and near-gimbal decompositions keep every digit a float can hold.
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

struct DQuat {
  double x, y, z, w;
};

DQuat Mul(const DQuat& a, const DQuat& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion ToFloat(const DQuat& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
          static_cast<float>(q.w)};
}

// Unit double copy of q, or identity for a zero quaternion.
DQuat ToUnitDouble(Quaternion q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n == 0.0) return {0.0, 0.0, 0.0, 1.0};
  return {x / n, y / n, z / n, w / n};
}

// Radians to degrees wrapped into [0, 360), never reporting 360 or -0 after rounding to float.
float WrapDegrees(double radians) {
  double degrees = std::fmod(radians * kRadToDeg, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const float result = static_cast<float>(degrees);
  return result >= 360.0f ? 0.0f : result + 0.0f;
}

// Rotation whose local axes are the given orthonormal columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const double m00 = right.x, m10 = right.y, m20 = right.z;
  const double m01 = up.x, m11 = up.y, m21 = up.z;
  const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  DQuat q{};
  // Divide by the largest of the four candidates to keep the result well conditioned.
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return ToFloat(q).normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const double hx = xDegrees * kDegToRad * 0.5;
  const double hy = yDegrees * kDegToRad * 0.5;
  const double hz = zDegrees * kDegToRad * 0.5;
  const DQuat qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
  const DQuat qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
  const DQuat qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
  return ToFloat(Mul(Mul(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
  const DQuat q = ToUnitDouble(*this);
  // The needed entries of the rotation matrix R = Ry * Rx * Rz (row, column).
  const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
  // m12 = -sin(x) and cos(x) = |(m10, m11)|; atan2 keeps x accurate near +-90 where asin does not.
  const double cosX = std::hypot(m10, m11);
  const double pitch = std::atan2(-m12, cosX);
  double yaw = 0.0;
  double roll = 0.0;
  // Below this, cos(x) is float rounding noise: the rotation is a gimbal case and only the sum
  // (or difference) of the y and z turns is defined, so it all goes into y.
  constexpr double kGimbalCos = 1e-6;
  if (cosX > kGimbalCos) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    yaw = std::atan2(-m20, m00);
  }
  return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  const double ax = axis.x, ay = axis.y, az = axis.z;
  const double length = std::sqrt(ax * ax + ay * ay + az * az);
  if (length == 0.0) return identity();
  const double half = angleDegrees * kDegToRad * 0.5;
  const double s = std::sin(half) / length;
  return ToFloat({ax * s, ay * s, az * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  const DQuat q = ToUnitDouble(*this);
  const double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (s < 1e-12) {
    angleDegrees = 0.0f;
    axis = Vector3::right();
    return;
  }
  angleDegrees = static_cast<float>(2.0 * std::atan2(s, q.w) * kRadToDeg);
  axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::Cross(upwards, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  const Vector3 right = r.normalized();
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f == Vector3::zero() || t == Vector3::zero()) return identity();
  const double fx = f.x, fy = f.y, fz = f.z, tx = t.x, ty = t.y, tz = t.z;
  const double cx = fy * tz - fz * ty, cy = fz * tx - fx * tz, cz = fx * ty - fy * tx;
  const double sinAngle = std::sqrt(cx * cx + cy * cy + cz * cz);
  const double cosAngle = fx * tx + fy * ty + fz * tz;
  if (sinAngle < 1e-12) {
    if (cosAngle > 0.0) return identity();
    // Opposite directions: any axis perpendicular to from gives the half turn.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    return AngleAxis(180.0f, axis);
  }
  // Angle from atan2 and axis from the cross product: accurate even close to a half turn,
  // where the shortcut (from x to, 1 + from . to) loses every digit of 1 + cos.
  const double half = 0.5 * std::atan2(sinAngle, cosAngle);
  const double s = std::sin(half) / sinAngle;
  return ToFloat({cx * s, cy * s, cz * s, std::cos(half)});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  const DQuat qa = ToUnitDouble(a);
  DQuat qb = ToUnitDouble(b);
  double d = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
  if (d < 0.0) {
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    d = -d;
  }
  double wa = 1.0 - t;
  double wb = t;
  // Nearly equal rotations: sin(theta) vanishes, and the straight line is the arc to the digit.
  if (d < 1.0 - 1e-9) {
    const double theta = std::acos(std::min(d, 1.0));
    const double sinTheta = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  const DQuat r{wa * qa.x + wb * qb.x, wa * qa.y + wb * qb.y, wa * qa.z + wb * qb.z,
                wa * qa.w + wb * qb.w};
  return ToFloat(r).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  const float s = 1.0f - t;
  return Quaternion{s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, s * a.w + t * b.w}
      .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || angle <= maxDegreesDelta) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const DQuat qa = ToUnitDouble(a);
  const DQuat qb = ToUnitDouble(b);
  // The relative rotation conj(a) * b; its vector part holds sin(angle/2), its w cos(angle/2).
  const DQuat d = Mul({-qa.x, -qa.y, -qa.z, qa.w}, qb);
  const double s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return static_cast<float>(2.0 * std::atan2(s, std::fabs(d.w)) * kRadToDeg);
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n == 0.0f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

bool Quaternion::SameRotation(Quaternion a, Quaternion b, float tolerance) {
  const auto close = [tolerance](Quaternion p, Quaternion q) {
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance &&
           std::fabs(p.z - q.z) <= tolerance && std::fabs(p.w - q.w) <= tolerance;
  };
  return close(a, b) || close(a, Quaternion{-b.x, -b.y, -b.z, -b.w});
}

}  // namespace Engine
