// Camera conversions: world, viewport and screen points agree with each other and with the
// matrices the renderer uses, for perspective and orthographic lenses and partial viewports.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Camera;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Screen;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

// Projects known points through a Camera and checks them against the inverse conversion, the
// projection and view matrices, and values worked out by hand; the last test covers how the main
// camera is chosen. MakeCamera builds each camera on a new object in the fixture's world, so the
// references it returns last no longer than that world or object. Screen is static state and its
// size feeds the aspect and the pixel coordinates, so it is reset before and after each test.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::ResetForTests(); }
  void TearDown() override { Screen::ResetForTests(); }

  Camera& MakeCamera(Vector3 position, Vector3 euler) {
    auto& go = world.CreateGameObject("cam");
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<Camera>();
  }

  Engine::World world;
};

// The viewport is given in fractions of the screen as x, y, width and height, so {0.5, 0, 0.5, 1}
// is the right half.
struct Lens {
  const char* name;
  bool orthographic;
  Rect viewport;
};

TEST_F(CameraTest, WorldScreenRoundTripAndMatrixAgreement) {
  const Lens lenses[] = {
      {"perspective full screen", false, {0, 0, 1, 1}},
      {"perspective right half", false, {0.5f, 0, 0.5f, 1}},
      {"orthographic", true, {0, 0, 1, 1}},
      {"orthographic lower band", true, {0, 0.1f, 1, 0.5f}},
  };
  // All four points lie ahead of the camera (the origin at a depth of about 9.3). Behind it, the
  // division by clip.w would mirror them.
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 7, 20}, {0.2f, 0.1f, 100}};
  Camera& camera = MakeCamera({1, 2, -10}, {10, 20, 5});
  for (const Lens& lens : lenses) {
    SCOPED_TRACE(lens.name);
    camera.SetOrthographic(lens.orthographic);
    camera.SetOrthographicSize(6);
    camera.SetRect(lens.viewport);
    // The view matrix is applied first, as it stands next to the vector in vp * v.
    const Engine::Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (const Vector3& p : points) {
      const Vector3 screen = camera.WorldToScreenPoint(p);
      // The z of the screen point carries the depth, without which the way back could not pick one
      // point on the line of sight.
      EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), p, 2e-3f));

      // The renderer's matrices put the point at the same place of the viewport.
      const Vector4 clip = vp * Vector4(p, 1.0f);
      const Vector3 viewport = camera.WorldToViewportPoint(p);
      // Clip coordinates run from -1 to 1 and viewport ones from 0 to 1, so viewport 0.75 must
      // match clip 0.5.
      EXPECT_TRUE(Near(Vector2(clip.x / clip.w, clip.y / clip.w),
                       Vector2(viewport.x * 2 - 1, viewport.y * 2 - 1), 1e-4f));
      // Depth is the distance along the camera's forward axis.
      const float depth =
          Vector3::Dot(p - camera.transform().position(), camera.transform().forward());
      EXPECT_NEAR(screen.z, depth, 1e-3f);
    }
  }
}

TEST_F(CameraTest, ScreenCentreAndCornersOfAnAxisAlignedCamera) {
  Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0});
  camera.SetFieldOfView(90);  // half-height = distance
  // The expected numbers here rest on the 720 by 1280 size that Screen has after its reset.
  EXPECT_FLOAT_EQ(camera.aspect(), 720.0f / 1280.0f);
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 0}), Vector3(360, 640, 10), 1e-3f));
  // At distance 10 the top edge is at y = 10, the right edge at x = 10 * aspect.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({10 * camera.aspect(), 10, 0}), Vector3(720, 1280, 10),
                   1e-3f));
  EXPECT_EQ(camera.pixelWidth(), 720);
  EXPECT_EQ(camera.pixelHeight(), 1280);

  Screen::SetResolution(1000, 500);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f) << "the aspect follows the screen";
  // A set aspect overrides the screen's 1000 / 500 = 2 until ResetAspect makes the camera follow
  // the screen again.
  camera.SetAspect(1.0f);
  EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
}

TEST_F(CameraTest, ScreenPointRayPassesThroughTheWorldPoint) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera& camera = MakeCamera({3, 4, -8}, {15, -30, 0});
    camera.SetOrthographic(ortho);
    const Vector3 target{1, 1, 5};
    const Vector3 screen = camera.WorldToScreenPoint(target);
    // Only x and y are passed on, so the ray has to find the target without knowing its depth.
    const Engine::Ray ray = camera.ScreenPointToRay(screen.xy());
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // The ray starts on the near plane and reaches the target ahead of it.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_TRUE(Near(ray.GetPoint(along), target, 2e-3f));
    // Measured along the forward axis and not as plain distance: a perspective ray away from the
    // centre starts on the near plane but farther from the camera than nearClipPlane.
    EXPECT_NEAR(
        Vector3::Dot(ray.origin - camera.transform().position(), camera.transform().forward()),
        camera.nearClipPlane(), 1e-4f);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Created first and left untagged, so creation order alone cannot make it the main camera.
  Camera& untagged = MakeCamera({}, {});
  Camera& first = MakeCamera({}, {});
  Camera& second = MakeCamera({}, {});
  first.SetMainCamera(true);
  second.SetMainCamera(true);
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  // Deactivating the object must rule its camera out just as disabling the component does. The
  // first camera is still disabled, so none remains.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  untagged.SetMainCamera(true);
  EXPECT_EQ(Camera::main(), &untagged);
  // The reference is dead after this call, and main() must return null rather than the destroyed
  // camera.
  world.DestroyImmediate(&untagged.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
