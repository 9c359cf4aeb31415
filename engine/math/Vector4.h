// A 4D vector of floats: homogeneous points and matrix columns.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Four float components that are all treated alike: w takes part in arithmetic, dot products,
// lengths and comparisons just as x, y and z do. No operation here divides by w, so homogeneous
// points stay undivided until the caller does it. The compound operators are built on the binary
// ones, and Lerp clamps before calling LerpUnclamped.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w = 1 for a point, 0 for a direction.
  constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  // Assigns the result of operator+, so the component list is kept in one place; the three
  // operators below follow the same pattern.
  constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
  constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }
  // Exact comparison; use ApproxEqual where rounding is expected.
  constexpr bool operator==(const Vector4&) const = default;

  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not the projected point (1, 2,
  // 3).
  constexpr Vector3 xyz() const { return {x, y, z}; }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const {
    const float m = magnitude();
    // w is scaled too: (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8). A length of kNormalizeEpsilon or
    // less gives zero instead of a division by almost nothing.
    return m > kNormalizeEpsilon ? *this / m : zero();
  }
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    // With b.w = 1 the last term adds a.w as a constant offset; with b.w = 0 a finite a.w has no
    // effect.
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // t outside 0..1 extrapolates along the line. At t = 1 the result can differ from b by rounding,
  // since b - a is itself rounded.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float distance = delta.magnitude();
    // The last step lands exactly on target, and equal inputs return before the division by
    // distance.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
  }
  static bool ApproxEqual(Vector4 a, Vector4 b, float tolerance = 1e-5f) {
    return (a - b).sqrMagnitude() <= tolerance * tolerance;
  }

  // Compared with the length itself, not with its square.
  static constexpr float kNormalizeEpsilon = 1e-5f;
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

}  // namespace Engine
