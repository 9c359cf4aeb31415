// The scene drawn offscreen at the phone's size: the window's size reaches the screen, solids in
// their material colours where the camera sees them, a frame that follows the camera and the
// objects, unlit materials as they are, and screenshots that hold exactly the frame drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "frontend/Png.h"
#include "tests/frontend/OffscreenFrontEnd.h"
#include "tests/frontend/TestScene.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using FrontendTest::AtScreen;
using FrontendTest::ColorDistance;

class SceneRenderTest : public FrontendTest::OffscreenFrontEnd {
 protected:
  Frontend::RgbaImage Frame() {
    frontEnd().Render(world);
    return frontEnd().ReadPixels();
  }
  Engine::World world;
};

TEST_F(SceneRenderTest, OpensAtThePhoneSizeAndTellsTheScreen) {
  EXPECT_EQ(frontEnd().drawableSize(), (Engine::Vector2Int{720, 1280}));
  EXPECT_EQ(Engine::Screen::width(), 720);
  EXPECT_EQ(Engine::Screen::height(), 1280);
  EXPECT_GT(Engine::Screen::dpi(), 0.0f);
  EXPECT_NE(frontEnd().description().find("OpenGL ES 3"), std::string::npos)
      << frontEnd().description();
}

TEST_F(SceneRenderTest, SolidsShowInTheirColoursOverTheBackground) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorld(world);
  const Frontend::RgbaImage frame = Frame();
  FrontendTest::KeepShot("scene", frame);
  ASSERT_EQ(frame.width, 720);
  ASSERT_EQ(frame.height, 1280);
  EXPECT_GT(FrontendTest::DistinctColors(frame), 20) << "a lit scene has many shades";

  // The top of the view is sky: the camera looks down on the ground from above.
  EXPECT_LT(ColorDistance(AtScreen(frame, 360, 1270), FrontendTest::kSky), 0.001f);

  // The red box's centre, projected by the camera, is lit red: red dominates, whatever the shade.
  const Vector3 box = scene.camera->WorldToScreenPoint(scene.redBox->transform().position());
  const Color c = AtScreen(frame, static_cast<int>(box.x), static_cast<int>(box.y));
  EXPECT_GT(c.r, 0.5f);
  EXPECT_LT(c.g, c.r * 0.5f);
  EXPECT_LT(c.b, c.r * 0.5f);

  // Below the objects lies the green ground.
  const Vector3 ground = scene.camera->WorldToScreenPoint({0.0f, 0.0f, -0.5f});
  const Color g = AtScreen(frame, static_cast<int>(ground.x), static_cast<int>(ground.y));
  EXPECT_GT(g.g, g.r);
  EXPECT_GT(g.g, g.b);
}

TEST_F(SceneRenderTest, AnUnlitMaterialShowsItsColourAsItIsWhileAStandardOneIsLit) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorld(world);
  const Color colour{0.4f, 0.3f, 0.8f, 1.0f};
  auto& renderer = *scene.redBox->GetComponent<Engine::MeshRenderer>();
  const Vector3 box = scene.camera->WorldToScreenPoint(scene.redBox->transform().position());
  struct Case {
    const char* shader;
    bool exact;
  };
  for (const Case& c : {Case{"Unlit/Texture", true}, Case{"Standard", false}}) {
    SCOPED_TRACE(c.shader);
    auto material = std::make_shared<Engine::Material>("Box", c.shader);
    material->SetColor(colour);
    renderer.SetSharedMaterial(material);
    const Color drawn = AtScreen(Frame(), static_cast<int>(box.x), static_cast<int>(box.y));
    EXPECT_EQ(ColorDistance(drawn, colour) < 0.0005f, c.exact);
  }
}

TEST_F(SceneRenderTest, TheFrameFollowsTheCameraAndTheObjects) {
  FrontendTest::TestScene scene = FrontendTest::BuildWorld(world);
  const Frontend::RgbaImage first = Frame();
  EXPECT_EQ(FrontendTest::DifferingPixels(first, Frame()), 0) << "drawing is repeatable";

  scene.redBox->transform().SetPosition({-1.0f, 0.75f, 4.0f});
  const Frontend::RgbaImage moved = Frame();
  EXPECT_GT(FrontendTest::DifferingPixels(first, moved), 2000);

  scene.camera->transform().SetPosition({3.0f, 5.0f, -8.0f});
  scene.camera->transform().LookAt({0.0f, 0.0f, 4.0f});
  EXPECT_GT(FrontendTest::DifferingPixels(moved, Frame()), 50000);

  // A deactivated object is not drawn; its place shows what lies behind it again.
  const Frontend::RgbaImage before = Frame();
  scene.redBox->SetActive(false);
  EXPECT_GT(FrontendTest::DifferingPixels(before, Frame()), 2000);
}

TEST_F(SceneRenderTest, MeshesFaceOutwardWhateverTheirPoseOrMirroring) {
  // A box seen from each side and mirrored is drawn solid: a wrongly wound face would be culled
  // and show the sky through the box.
  GameObject& cameraObject = world.CreateGameObject("Camera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetMainCamera(true);
  camera.SetBackgroundColor(Color::black());
  GameObject& box = world.CreateGameObject("Box");
  auto& renderer = box.AddComponent<Engine::MeshRenderer>();
  auto material = std::make_shared<Engine::Material>();
  material->SetColor(Color::white());
  renderer.SetSharedMaterial(material);
  const struct {
    Engine::PrimitiveType type;
    Vector3 eye;
    Vector3 scale;
  } cases[] = {
      {Engine::PrimitiveType::Box, {0, 0, -3}, {1, 1, 1}},
      {Engine::PrimitiveType::Box, {0, 0, 3}, {1, 1, 1}},
      {Engine::PrimitiveType::Box, {0, 3, 0.01f}, {1, 1, 1}},
      {Engine::PrimitiveType::Box, {2, -2, -2}, {-1, 1, 1}},
      {Engine::PrimitiveType::Sphere, {2, 1, -2}, {1, 1, 1}},
      {Engine::PrimitiveType::Capsule, {-3, 0.5f, 1}, {1, 1, 1}},
      {Engine::PrimitiveType::Cylinder, {0, 4, -2}, {1, 1, 1}},
      {Engine::PrimitiveType::Quad, {0, 0, -3}, {1, 1, 1}},
      {Engine::PrimitiveType::Plane, {0, 8, -0.01f}, {0.1f, 1, 0.1f}},
  };
  for (const auto& c : cases) {
    renderer.SetPrimitive(c.type);
    box.transform().SetLocalScale(c.scale);
    cameraObject.transform().SetPosition(c.eye);
    cameraObject.transform().LookAt(Vector3::zero());
    const Frontend::RgbaImage frame = Frame();
    const Vector3 centre = camera.WorldToScreenPoint(Vector3::zero());
    const Color seen = AtScreen(frame, static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(seen.r + seen.g + seen.b, 0.3f)
        << "primitive " << static_cast<int>(c.type) << " from (" << c.eye.x << ", " << c.eye.y
        << ", " << c.eye.z << ") scale x " << c.scale.x;
  }
  // A quad is one-sided: from behind it is not drawn.
  renderer.SetPrimitive(Engine::PrimitiveType::Quad);
  box.transform().SetLocalScale(Vector3::one());
  cameraObject.transform().SetPosition({0, 0, 3});
  cameraObject.transform().LookAt(Vector3::zero());
  const Frontend::RgbaImage behind = Frame();
  EXPECT_LT(ColorDistance(AtScreen(behind, 360, 640), Color::black()), 0.001f);
}

TEST_F(SceneRenderTest, ScreenshotWritesTheFrameAsAPng) {
  FrontendTest::BuildWorld(world);
  const Frontend::RgbaImage frame = Frame();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "gg_frontend_scene_test.png";
  ASSERT_TRUE(frontEnd().Screenshot(path.string()));
  const std::optional<Frontend::RgbaImage> back = Frontend::LoadPng(path.string());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, frame.width);
  EXPECT_EQ(back->height, frame.height);
  EXPECT_EQ(back->pixels, frame.pixels) << "the PNG holds the frame, top row first";
  std::filesystem::remove(path);

  EXPECT_FALSE(frontEnd().Screenshot("/nonexistent-folder/shot.png"));
}

}  // namespace

namespace {

TEST_F(SceneRenderTest, MultisampledFramesAreResolvedForReading) {
  Frontend::FrontEnd smooth;
  Frontend::WindowOptions options;
  options.offscreen = true;
  options.msaaSamples = 4;
  ASSERT_TRUE(smooth.Open(options)) << smooth.lastError();
  FrontendTest::BuildWorld(world);
  frontEnd().Render(world);
  const Frontend::RgbaImage sharp = frontEnd().ReadPixels();
  smooth.Render(world);
  const Frontend::RgbaImage soft = smooth.ReadPixels();
  ASSERT_EQ(soft.width, sharp.width);
  // The same picture: only the edges of the solids differ, where the samples blend.
  const int differing = FrontendTest::DifferingPixels(sharp, soft);
  EXPECT_GT(differing, 0);
  EXPECT_LT(differing, sharp.width * sharp.height / 50);
  EXPECT_GT(FrontendTest::DistinctColors(soft), FrontendTest::DistinctColors(sharp))
      << "blended edges add in-between shades";
}

}  // namespace
