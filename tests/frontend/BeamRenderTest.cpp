// Beams drawn offscreen: a beam shows along its line in its colour, white-hot down the middle and
// fading to nothing at its edges, only ever brightens what lies behind it, takes one draw call
// per beam, and its noise runs along it with the game's clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BeamMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/BeamRenderer.h"
#include "frontend/RenderTarget.h"
#include "frontend/SceneRenderer.h"
#include "tests/frontend/OffscreenFrontEnd.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using FrontendTest::AtScreen;

class BeamRenderTest : public FrontendTest::OffscreenFrontEnd {
 protected:
  void SetUp() override {
    OffscreenFrontEnd::SetUp();
    Engine::GameObject& eye = world.CreateGameObject("Camera");
    camera = &eye.AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetBackgroundColor(Color::black());
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.transform().LookAt(Vector3::zero());
    std::string error;
    ASSERT_TRUE(scene.Init(error)) << error;
    ASSERT_TRUE(beams.Init(error)) << error;
  }

  // A beam along the screen's x axis at height y, in that colour.
  Engine::LineRenderer& Beam(float y, Color color, float scroll = 2.0f) {
    auto& line = world.CreateGameObject("Beam").AddComponent<Engine::LineRenderer>();
    line.SetPositions({{-3.0f, y, 0.0f}, {3.0f, y, 0.0f}});
    line.SetStartWidth(1.0f);
    line.SetEndWidth(1.0f);
    line.SetSharedMaterial(Engine::BeamMaterial::Create("Beam", color, scroll));
    line.sharedMaterial()->SetTextureScale(Engine::BeamMaterial::kNoise, {3.0f, 1.0f});
    return line;
  }

  // The scene pass without the beams, then the beams over it, as the scene renderer runs them.
  Frontend::RgbaImage Frame() {
    const Engine::Vector2Int size = frontEnd().drawableSize();
    EXPECT_TRUE(target.Ensure(size.x, size.y, 0));
    target.BindForDrawing();
    std::vector<Engine::LineRenderer*> lines = world.FindObjectsOfType<Engine::LineRenderer>();
    for (Engine::LineRenderer* line : lines) line->SetEnabled(false);
    scene.Draw(world, size.x, size.y, frontEnd().textures());
    for (Engine::LineRenderer* line : lines) line->SetEnabled(true);
    const Engine::Transform& eye = camera->transform();
    beams.Draw(world,
               {camera->projectionMatrix() * camera->worldToCameraMatrix(), eye.position(),
                eye.forward(), eye.right(), eye.up()},
               frontEnd().textures());
    target.Resolve();
    return target.Read();
  }
  Color At(const Frontend::RgbaImage& frame, Vector3 point) const {
    const Vector3 p = camera->WorldToScreenPoint(point);
    return AtScreen(frame, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Engine::World world;
  Engine::Camera* camera = nullptr;
  Frontend::SceneRenderer scene;
  Frontend::BeamRenderer beams;
  Frontend::RenderTarget target;
};

TEST_F(BeamRenderTest, ABeamGlowsInItsColourAddsToWhatIsBehindAndTakesOneCallEach) {
  // A grey wall behind the lower beam (from the eye it reaches a little past the beam's edges).
  Engine::GameObject& wall = world.CreateGameObject("Wall");
  auto& mesh = wall.AddComponent<Engine::MeshRenderer>();
  mesh.SetPrimitive(Engine::PrimitiveType::Quad);
  auto grey = std::make_shared<Engine::Material>("Wall", "Unlit/Color");
  grey->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
  mesh.SetSharedMaterial(grey);
  wall.transform().SetPosition({0.0f, -2.0f, 1.0f});
  wall.transform().SetLocalScale({8.0f, 2.0f, 1.0f});
  Beam(2.0f, Color::red(), 0.0f);
  Beam(-2.0f, Color::blue(), 0.0f);

  const Frontend::RgbaImage frame = Frame();
  FrontendTest::KeepShot("beams", frame);
  EXPECT_EQ(beams.stats().beams, 2);
  EXPECT_EQ(beams.stats().drawCalls, 2);
  EXPECT_TRUE(Frontend::BeamRenderer::IsBeam(*world.FindObjectOfType<Engine::LineRenderer>()));

  // Along the red beam, off its centre line: red, never green or blue beyond the hot core's.
  const Color body = At(frame, {1.0f, 2.3f, 0.0f});
  EXPECT_GT(body.r, 0.25f);
  EXPECT_GT(body.r, body.g + 0.2f);
  // White-hot on the centre line, nothing past the edge.
  const Color centre = At(frame, {1.0f, 2.0f, 0.0f});
  EXPECT_GT(centre.g, body.g);
  EXPECT_GT(centre.b, 0.3f);
  EXPECT_LT(FrontendTest::ColorDistance(At(frame, {1.0f, 2.7f, 0.0f}), Color::black()), 0.0001f);
  // The blue beam brightens the wall: no channel goes below the grey.
  for (const float y : {-2.45f, -2.3f, -2.0f, -1.7f}) {
    const Color over = At(frame, {0.5f, y, 0.0f});
    EXPECT_GE(over.r, 0.29f) << y;
    EXPECT_GE(over.g, 0.29f) << y;
    EXPECT_GE(over.b, 0.29f) << y;
  }
  EXPECT_GT(At(frame, {0.5f, -2.0f, 0.0f}).b, 0.6f);
  const Color wallOnly = At(frame, {0.5f, -2.62f, 0.0f});
  EXPECT_LT(FrontendTest::ColorDistance(wallOnly, {0.3f, 0.3f, 0.3f, 1.0f}), 0.001f);

  // A switched-off beam is not drawn.
  world.FindObjectOfType<Engine::LineRenderer>()->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(beams.stats().drawCalls, 1);
}

TEST_F(BeamRenderTest, TheNoiseRunsAlongTheBeamWithTheGamesClock) {
  Beam(0.0f, Color::green(), 2.0f);
  const Frontend::RgbaImage before = Frame();
  world.Step(0.1f);
  const Frontend::RgbaImage after = Frame();
  int changed = 0;
  for (float x = -2.5f; x <= 2.5f; x += 0.25f) {
    const Color a = At(before, {x, 0.25f, 0.0f}), b = At(after, {x, 0.25f, 0.0f});
    if (FrontendTest::ColorDistance(a, b) > 0.0004f) ++changed;
    EXPECT_LT(FrontendTest::ColorDistance(At(after, {x, 0.8f, 0.0f}), Color::black()), 0.0001f);
  }
  EXPECT_GT(changed, 10) << "the grain moves";
}

}  // namespace
