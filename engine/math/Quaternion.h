// A rotation as a unit quaternion (x, y, z, w) in the left-handed, y-up, z-forward world.
// Euler angles are in degrees and apply Z first, then X, then Y: Euler(x, y, z) = qY * qX * qZ.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by x degrees about X, y about Y and z about Z, applied in the order z, x, y.
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The Euler angles (degrees, each in [0, 360)) that rebuild this rotation with Euler().
  // At x = +-90 the y and z turns share an axis; the whole turn is then reported in y and z is 0.
  Vector3 eulerAngles() const;

  // Rotation by angle degrees about axis (any length); a zero axis gives identity.
  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  // The angle (degrees, 0..360) and unit axis of this rotation; identity reports angle 0 about X.
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

  // The rotation whose +Z points along forward and whose +Y lies in the plane of forward and up.
  // A zero forward gives identity; a forward parallel to up keeps forward exact and picks the
  // smallest turn from the world's forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // The smallest rotation taking the direction from onto the direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Spherical interpolation along the shorter arc; t is clamped to 0..1 (unclamped extrapolates).
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc: cheaper, not constant speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta (never past to).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees (0..180) between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  // The inverse rotation (for a unit quaternion, its conjugate).
  static Quaternion Inverse(Quaternion q);

  float magnitude() const { return std::sqrt(Dot(*this, *this)); }
  // Unit length copy; a (near) zero quaternion gives identity. Inline: the solver normalises
  // after every rotation it applies.
  Quaternion normalized() const {
    const float m = magnitude();
    if (m < 1e-6f) return identity();
    return {x / m, y / m, z / m, w / m};
  }
  void Normalize() { *this = normalized(); }
  static Quaternion Normalize(Quaternion q) { return q.normalized(); }

  // Composition: (a * b) * v == a * (b * v), so b applies first.
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // The point rotated by this quaternion.
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Exact comparison; use SameRotation where rounding is expected.
  constexpr bool operator==(const Quaternion&) const = default;

  // True when a and b are the same rotation within tolerance, q and -q counting as equal.
  static bool SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-5f);
};

}  // namespace Engine
