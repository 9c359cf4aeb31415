// A 2D vector of ints: grid cells, pixel sizes, screen resolutions.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Integer counterpart of Vector2, with exact arithmetic as long as each result fits in an int.
// Values pass to floats through the explicit conversion or ToVector2(), and come back through
// FloorToInt, CeilToInt or RoundToInt, so the caller picks the rounding. Lengths are summed in int
// and turn into float only for the square root.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int right() { return {1, 0}; }
  static constexpr Vector2Int left() { return {-1, 0}; }

  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
  // Component-wise product.
  constexpr Vector2Int operator*(Vector2Int o) const { return {x * o.x, y * o.y}; }
  // Integer division, truncating towards zero like int division.
  constexpr Vector2Int operator/(int s) const { return {x / s, y / s}; }
  constexpr Vector2Int& operator+=(Vector2Int o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2Int& operator-=(Vector2Int o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vector2Int&) const = default;

  // Explicit because the conversion can lose digits: a float holds every whole number only up to
  // 16777216.
  constexpr explicit operator Vector2() const {
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  constexpr Vector2 ToVector2() const { return static_cast<Vector2>(*this); }

  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  // The sum must fit in an int, which limits the usable range: with 32-bit ints (32767, 32767)
  // still fits, (32768, 32768) does not. magnitude() and Distance() share this limit.
  constexpr int sqrMagnitude() const { return x * x + y * y; }

  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // Changes this vector in place, each axis on its own, and expects min to be no greater than max
  // on both. (12, -3) between (0, 0) and (9, 9) becomes (9, 0).
  constexpr void Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }
  static Vector2Int FloorToInt(Vector2 v) {
    // Flooring sends -0.5 to -1 where a plain cast gives 0, so grid cells keep the same width on
    // both sides of the origin.
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
  }
};

constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }

}  // namespace Engine
