// A 4x4 float matrix, stored column by column: object-to-world transforms and projections.
// Points are columns multiplied on the right (M * p), so A * B applies B first.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
  // Element (row, column) lives at m[column * 4 + row].
  std::array<float, 16> m{};

  constexpr Matrix4x4() = default;
  // Builds a matrix from its four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
          c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  }

  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr Vector4 GetColumn(int i) const {
    return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
  }
  constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
  constexpr void SetColumn(int i, Vector4 c) {
    m[i * 4] = c.x;
    m[i * 4 + 1] = c.y;
    m[i * 4 + 2] = c.z;
    m[i * 4 + 3] = c.w;
  }
  constexpr void SetRow(int i, Vector4 r) {
    m[i] = r.x;
    m[4 + i] = r.y;
    m[8 + i] = r.z;
    m[12 + i] = r.w;
  }

  // Exact comparison; use ApproxEqual where rounding is expected.
  constexpr bool operator==(const Matrix4x4&) const = default;
  static bool ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;

  // A point through the full matrix, divided by the resulting w (projections included).
  Vector3 MultiplyPoint(Vector3 p) const;
  // A point through an affine matrix: rotation, scale and translation, no projective divide.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // A direction: rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;

  Matrix4x4 transpose() const;
  float determinant() const;
  // The inverse, or nothing when the matrix is singular.
  std::optional<Matrix4x4> TryInverse() const;
  // The inverse; a singular matrix gives the zero matrix (check with TryInverse when it may be).
  Matrix4x4 inverse() const;

  // The translation of an affine matrix.
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation of a TRS matrix with positive scale.
  Quaternion rotation() const;
  // The lengths of the basis columns: the scale of a TRS matrix without shear or mirroring.
  Vector3 lossyScale() const;

  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  // Scale first, then rotation, then translation: the object-to-parent matrix of a transform.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  // Projection of a view space that looks down -Z (y up) into clip space, with the frustum
  // mapped to the cube -1..1 on every axis: near plane to z = -1, far plane to z = +1.
  // fovDegrees is the vertical field of view; aspect is width / height.
  // The camera's world-to-view matrix is Scale(1, 1, -1) * TRS(position, rotation, 1).inverse().
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  // Orthographic projection of the same view space: the box maps to -1..1 on every axis.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The object-to-world matrix of an object at from whose +Z faces to (not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::up());
};

}  // namespace Engine
