// A 2D vector of floats: UI positions, screen points, stroke points.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

// Two float components with axis-by-axis arithmetic, plus the length, angle and interpolation
// helpers built on it. Operators and static helpers return new values; only the compound operators
// and Normalize() change the vector in place. Lengths come from magnitude() or, where a comparison
// is enough, from sqrMagnitude(), which needs no square root. Lerp clamps and hands over to
// LerpUnclamped, and Angle takes its result from SignedAngle.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  // Exact comparison; use ApproxEqual where rounding is expected.
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Compare this with a squared limit: (3, 4) gives 25, while magnitude() gives 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Unit vector in the same direction; vectors too short to have a reliable direction give zero.
  Vector2 normalized() const {
    const float m = magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison and also gives
    // zero.
    return m > kNormalizeEpsilon ? *this / m : zero();
  }
  void Normalize() { *this = normalized(); }

  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.magnitude();
    // Returning target itself makes arrival exact: a step of 3 from (0, 0) towards (10, 0) gives
    // (3, 0), a step of 12 gives (10, 0). The zero test matters when maxDistanceDelta is negative,
    // as it keeps the division below from being 0 / 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    // (6, 8) limited to 5 has sqr 100, so the factor is 5 / 10 and the result (3, 4).
    return v * (maxLength / std::sqrt(sqr));
  }
  // Unsigned angle between the directions, in degrees (0 when either is zero).
  static float Angle(Vector2 from, Vector2 to) {
    // Signed zeros make this test necessary: a zero `from` against (-1, -1) has a dot product of
    // -0, for which atan2 would report 180 degrees.
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return 0.0f;
    return std::fabs(SignedAngle(from, to));
  }
  // Angle from `from` to `to` in degrees, positive counter-clockwise, within [-180, 180].
  static float SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    // Cross and dot both carry the product of the two lengths, which atan2 cancels, so the inputs
    // need not be unit vectors. From (1, 0) to (0, 1) they are 1 and 0, giving +90.
    return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
  }
  // The vector rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    // normal must have unit length. (1, -1) against (0, 1) has dot -1 and comes out as (1, 1).
    return direction - normal * (2.0f * Dot(normal, direction));
  }
  static bool ApproxEqual(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
    // tolerance limits the distance between the points, not the difference on each axis.
    return (a - b).sqrMagnitude() <= tolerance * tolerance;
  }

  static constexpr float kNormalizeEpsilon = 1e-5f;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace Engine
