// Readable failure output and tolerance comparisons for the math tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// Found by argument-dependent lookup, so gtest prints values instead of raw bytes.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
// The text starts with a newline and each row ends with one, so a matrix stands on lines of its
// own in a failure message.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
  *os << "\n";
  // Elements are read as (row, column), so the rows print as written on paper although storage is
  // column-major.
  for (int r = 0; r < 4; ++r) {
    *os << "  [" << m(r, 0) << ", " << m(r, 1) << ", " << m(r, 2) << ", " << m(r, 3) << "]\n";
  }
}

}  // namespace Engine

namespace MathTest {

// Goes through gtest's own printer, which finds the PrintTo overloads above. The tests use it to
// build trace labels and messages for engine types.
template <typename T>
std::string Str(const T& v) {
  return ::testing::PrintToString(v);
}

// Returning an AssertionResult instead of a bool lets EXPECT_TRUE show both values and the
// tolerance when the comparison fails. The overloads below follow the same pattern.
inline ::testing::AssertionResult Near(Engine::Vector2 a, Engine::Vector2 b, float tol = 1e-5f) {
  if (Engine::Vector2::ApproxEqual(a, b, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Str(a) << " differs from " << Str(b) << " by more than " << tol;
}

inline ::testing::AssertionResult Near(Engine::Vector3 a, Engine::Vector3 b, float tol = 1e-5f) {
  if (Engine::Vector3::ApproxEqual(a, b, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Str(a) << " differs from " << Str(b) << " by more than " << tol;
}

inline ::testing::AssertionResult Near(Engine::Vector4 a, Engine::Vector4 b, float tol = 1e-5f) {
  if (Engine::Vector4::ApproxEqual(a, b, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Str(a) << " differs from " << Str(b) << " by more than " << tol;
}

// Same rotation: q and -q are equal.
inline ::testing::AssertionResult Near(Engine::Quaternion a, Engine::Quaternion b,
                                       float tol = 1e-5f) {
  // Comparing components directly would reject equal rotations of opposite sign, which conversions
  // and interpolation may well produce.
  if (Engine::Quaternion::SameRotation(a, b, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Str(a) << " is not the rotation " << Str(b) << " within " << tol;
}

inline ::testing::AssertionResult Near(const Engine::Matrix4x4& a, const Engine::Matrix4x4& b,
                                       float tol = 1e-5f) {
  // Callers may pass a tolerance of 0 to ask for exact equality, as the double transpose test
  // does.
  if (Engine::Matrix4x4::ApproxEqual(a, b, tol)) return ::testing::AssertionSuccess();
  // The words have no spaces around them because the printed matrices already bring their own line
  // breaks.
  return ::testing::AssertionFailure()
         << Str(a) << "differs from" << Str(b) << "by more than " << tol;
}

// Angles in degrees equal modulo 360.
inline ::testing::AssertionResult AngleNear(float a, float b, float tol) {
  // std::remainder takes the nearest multiple of 360, so d lies in 0..180. For 359.9995 and 0 it
  // is 0.0005, where fmod would leave 359.9995. A NaN angle fails the comparison below and is
  // reported as a failure.
  const float d = std::fabs(std::remainder(a - b, 360.0f));
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d << " degrees";
}

}  // namespace MathTest
