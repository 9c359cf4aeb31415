// Transform matrices against quaternion rotation, general inversion and the projections.
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

// The parts of a transform, with the rotation as Euler angles in degrees. The tests turn the
// angles into a quaternion before building the matrix.
struct Trs {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// Built on the first call and then shared by reference. No case has a zero scale component,
// because the inverse test needs each matrix to be invertible; a new case has to keep to that.
const std::vector<Trs>& TrsCases() {
  static const std::vector<Trs> cases = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
      {{-5, 0.5f, 10}, {-80, 170, 5}, {2, 0.5f, 3}},
      {{0, 0, 0}, {90, 0, 0}, {0.1f, 10, 1}},
      {{100, -40, 7}, {10, -120, 200}, {-1, 1, 1}},  // mirrored
  };
  return cases;
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
  // Element (row, column) sits at m[column * 4 + row], so the translation in column 3 fills m[12]
  // to m[14].
  const Matrix4x4 t = Matrix4x4::Translate({4, 5, 6});
  EXPECT_EQ(t.m[12], 4.0f);
  EXPECT_EQ(t.m[13], 5.0f);
  EXPECT_EQ(t.m[14], 6.0f);
  EXPECT_EQ(t(0, 3), 4.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(4, 5, 6, 1));
  // The x translation is the last element of row 0. With rows and columns swapped it would show up
  // in GetRow(3) instead.
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 4));
}

TEST(Matrix4x4Test, TrsMatchesScaleThenRotateThenTranslate) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.3f, -2, 5}};
  for (const Trs& c : TrsCases()) {
    SCOPED_TRACE(MathTest::Str(c.euler));
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    // In the product the rightmost matrix acts first: scale, then rotation, then translation.
    // Another order would give a different matrix once the scale is uneven or the position is not
    // zero.
    EXPECT_TRUE(Near(
        m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale)));
    for (const Vector3 p : points) {
      // The expected point is computed with quaternion and vector operations alone, so a mistake
      // in the matrix code cannot cancel itself out.
      const Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
      EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
      // A direction has no position, so the translation is left out here while rotation and scale
      // still apply.
      EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-4f));
    }
  }
}

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
  for (const Trs& c : TrsCases()) {
    SCOPED_TRACE(MathTest::Str(c.euler));
    const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    const Matrix4x4 inv = m.inverse();
    // Both orders are tested, and the mirrored case with its negative determinant runs through
    // here as well.
    EXPECT_TRUE(Near(m * inv, Matrix4x4::identity(), 1e-4f));
    EXPECT_TRUE(Near(inv * m, Matrix4x4::identity(), 1e-4f));
    const Vector3 p{3, -1, 2};
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));
  }
}

TEST(Matrix4x4Test, InverseOfAProjectionAndOfASingularMatrix) {
  const Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
  // A perspective matrix does not have (0, 0, 0, 1) as its last row, so an inverse written just
  // for rotation, scale and translation would fail on it.
  EXPECT_TRUE(Near(p * p.inverse(), Matrix4x4::identity(), 1e-4f));
  // Unprojecting a clip-space point gives back the view-space point.
  const Vector3 view{2, -1, -10};
  // MultiplyPoint divides by w in both directions, and that is what makes the round trip work.
  // MultiplyPoint3x4 would leave the division out.
  EXPECT_TRUE(Near(p.inverse().MultiplyPoint(p.MultiplyPoint(view)), view, 1e-3f));

  // Scaling y by 0 flattens space onto a plane, which cannot be undone. TryInverse reports this
  // with an empty optional, while inverse() returns the zero matrix, so its callers have to tell
  // that apart from a real result.
  const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  EXPECT_FALSE(flat.TryInverse().has_value());
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
  EXPECT_EQ(flat.determinant(), 0.0f);
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4Test, ProductAppliesTheRightFactorFirst) {
  // Both transforms rotate and translate, so applying them in the wrong order would move the point
  // elsewhere.
  const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  const Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(45, 0, 10), {1, 3, 1});
  const Vector3 p{0.5f, 1, -2};
  EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
  // With w = 1 the translation takes part, and an affine matrix leaves w at 1.
  EXPECT_TRUE(Near(a * Vector4(p, 1), Vector4(a.MultiplyPoint3x4(p), 1), 1e-5f));
  EXPECT_TRUE(Near(a.transpose().transpose(), a, 0));
}

TEST(Matrix4x4Test, TrsPartsAreRecovered) {
  const Quaternion q = Quaternion::Euler(20, -70, 130);
  // The scales are positive on purpose. Two negative ones equal a half turn, so signs could not be
  // recovered uniquely from the matrix.
  const Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, q, {2, 0.5f, 4});
  EXPECT_EQ(m.GetPosition(), Vector3(7, 8, 9));
  EXPECT_TRUE(Near(m.rotation(), q, 1e-5f));
  EXPECT_TRUE(Near(m.lossyScale(), {2, 0.5f, 4}, 1e-5f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumOntoTheUnitCube) {
  struct Case {
    float fov, aspect, zNear, zFar;
  };
  for (const Case c :
       {Case{60, 16.0f / 9.0f, 0.3f, 1000}, Case{90, 1, 1, 10}, Case{30, 0.5f, 0.01f, 50}}) {
    SCOPED_TRACE(c.fov);
    const Matrix4x4 p = Matrix4x4::Perspective(c.fov, c.aspect, c.zNear, c.zFar);
    // The field of view is the full vertical angle, so half of it goes into the tangent: 90
    // degrees gives a half height of 1 at depth 1.
    const float halfHeight = std::tan(c.fov * 0.5f * Engine::Mathf::Deg2Rad);
    const float halfWidth = halfHeight * c.aspect;
    // Points on the frustum's sides at several depths (view space looks down -Z).
    for (float depth : {c.zNear, (c.zNear + c.zFar) * 0.5f, c.zFar}) {
      // The frustum widens in proportion to depth and the divide by w undoes that, so side points
      // land on 1 or -1 at each depth tested.
      const float h = halfHeight * depth;
      const float w = halfWidth * depth;
      EXPECT_NEAR(p.MultiplyPoint({0, h, -depth}).y, 1.0f, 1e-4f);
      EXPECT_NEAR(p.MultiplyPoint({0, -h, -depth}).y, -1.0f, 1e-4f);
      EXPECT_NEAR(p.MultiplyPoint({w, 0, -depth}).x, 1.0f, 1e-4f);
      const Vector3 corner = p.MultiplyPoint({-w, -h, -depth});
      EXPECT_NEAR(corner.x, -1.0f, 1e-4f);
      EXPECT_NEAR(corner.y, -1.0f, 1e-4f);
    }
    // Depth runs from -1 at the near plane to 1 at the far plane. In between it is not linear
    // after the divide, so just the two ends are compared.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -c.zNear}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -c.zFar}).z, 1.0f, 1e-3f);
  }
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheUnitCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -2, 3, 0.5f, 20);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({6, 3, -20}), {1, 1, 1}));
  // The middle of the box maps to the origin: (-4 + 6) / 2 = 1, (-2 + 3) / 2 = 0.5 and (0.5 + 20)
  // / 2 = 10.25 in front of the viewer, hence negative z.
  EXPECT_TRUE(Near(o.MultiplyPoint({1, 0.5f, -10.25f}), {0, 0, 0}));
}

TEST(Matrix4x4Test, LookAtFacesTheTarget) {
  const Vector3 from{1, 2, 3};
  const Vector3 to{-4, 0, 8};
  const Matrix4x4 m = Matrix4x4::LookAt(from, to);
  // The matrix places an object in the world: its origin lands on the start point and its forward
  // axis points to the target. A view matrix would be the inverse of this.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero()), from));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), (to - from).normalized()));
  // The forward axis alone leaves the roll open; a positive y rules out an upside-down result.
  EXPECT_GT(m.MultiplyVector(Vector3::up()).y, 0.0f);
}

}  // namespace
