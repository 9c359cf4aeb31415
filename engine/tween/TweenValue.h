// The value types a tween can animate, packed into four floats so that one record layout serves
// them all.
#pragma once

#include <cstddef>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::Tweening {

template <class T>
struct TweenValue;  // only the specialisations below exist

template <>
struct TweenValue<float> {
  static constexpr std::size_t kComponents = 1;
  static void Pack(float v, float* out) { out[0] = v; }
  static float Unpack(const float* in) { return in[0]; }
};

template <>
struct TweenValue<Vector2> {
  static constexpr std::size_t kComponents = 2;
  static void Pack(Vector2 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
  }
  static Vector2 Unpack(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenValue<Vector3> {
  static constexpr std::size_t kComponents = 3;
  static void Pack(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
  }
  static Vector3 Unpack(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValue<Color> {
  static constexpr std::size_t kComponents = 4;
  static void Pack(Color v, float* out) {
    out[0] = v.r;
    out[1] = v.g;
    out[2] = v.b;
    out[3] = v.a;
  }
  static Color Unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

}  // namespace Engine::Tweening
