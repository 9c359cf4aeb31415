// An RGBA colour with float channels in 0..1: materials, UI images, fades, particles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace Engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The warm yellow designers know from game engines (235/255 green, 4/255 blue), not pure
  // red + green, so colours picked against it look the same here.
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Exact comparison; use ApproxEqual where rounding is expected.
  constexpr bool operator==(const Color&) const = default;

  // Channel-wise arithmetic on all four channels, alpha included; results are not clamped.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  constexpr Color& operator+=(Color o) { return *this = *this + o; }
  constexpr Color& operator-=(Color o) { return *this = *this - o; }
  constexpr Color& operator*=(Color o) { return *this = *this * o; }
  constexpr Color& operator*=(float s) { return *this = *this * s; }

  static constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }

  // Parses "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case. Anything else
  // (no '#', other lengths, spaces, signs, non-hex characters) gives nothing.
  static std::optional<Color> FromHex(std::string_view text);
  // "#RRGGBBAA" (or "#RRGGBB" without alpha) in upper case, each channel clamped to 0..1 and
  // rounded to the nearest of 256 steps.
  std::string ToHex(bool includeAlpha = true) const;

  static bool ApproxEqual(Color x, Color y, float tolerance = 1e-5f) {
    return Mathf::Abs(x.r - y.r) <= tolerance && Mathf::Abs(x.g - y.g) <= tolerance &&
           Mathf::Abs(x.b - y.b) <= tolerance && Mathf::Abs(x.a - y.a) <= tolerance;
  }
};

constexpr Color operator*(float s, Color c) { return c * s; }

}  // namespace Engine
