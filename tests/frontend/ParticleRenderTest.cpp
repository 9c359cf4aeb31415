// Particle systems drawn offscreen: a burst shows where the camera sees it, in its colour, alpha
// and additive, with one draw call per material however many systems share it, and is gone from
// the frame once cleared.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frontend/RenderTarget.h"
#include "frontend/SceneRenderer.h"
#include "tests/frontend/OffscreenFrontEnd.h"

namespace {

using Engine::Color;
using Engine::ParticleSystem;
using Engine::Vector3;
using FrontendTest::AtScreen;
using FrontendTest::ColorDistance;

class ParticleRenderTest : public FrontendTest::OffscreenFrontEnd {
 protected:
  // A burst of particles that sit still where the system is.
  ParticleSystem& Burst(Vector3 at, Color color, Engine::ParticleBlend blend) {
    ParticleSystem& ps = world.CreateGameObject("burst").AddComponent<ParticleSystem>();
    Engine::ParticleSettings& s = ps.settings();
    s.playOnAwake = false;
    s.startSpeed = 0.0f;
    s.radius = 0.0f;
    s.startSize = 1.5f;
    s.startColor = color;
    s.blend = blend;
    ps.transform().SetPosition(at);
    ps.Emit(40);
    return ps;
  }
  Color At(const Frontend::RgbaImage& frame, Vector3 point) const {
    const Vector3 p = camera->WorldToScreenPoint(point);
    return AtScreen(frame, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Engine::World world;
  Engine::Camera* camera = nullptr;
};

TEST_F(ParticleRenderTest, ABurstShowsInItsColourWithOneDrawCallPerMaterial) {
  Engine::GameObject& eye = world.CreateGameObject("Camera");
  camera = &eye.AddComponent<Engine::Camera>();
  camera->SetMainCamera(true);
  camera->SetBackgroundColor(Color::black());
  eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
  eye.transform().LookAt(Vector3::zero());

  const Vector3 red{-2.0f, 0.0f, 0.0f}, green{2.0f, 0.0f, 0.0f}, blue{0.0f, 2.5f, 0.0f};
  ParticleSystem& a = Burst(red, Color::red(), Engine::ParticleBlend::Alpha);
  ParticleSystem& b = Burst(green, Color::green(), Engine::ParticleBlend::Alpha);
  ParticleSystem& c = Burst(blue, Color::blue(), Engine::ParticleBlend::Additive);

  frontEnd().Render(world);
  const Frontend::RgbaImage frame = frontEnd().ReadPixels();
  FrontendTest::KeepShot("particles", frame);
  EXPECT_LT(ColorDistance(At(frame, red), Color::red()), 0.01f);
  EXPECT_LT(ColorDistance(At(frame, green), Color::green()), 0.01f);
  EXPECT_LT(ColorDistance(At(frame, blue), Color::blue()), 0.01f);
  EXPECT_LT(ColorDistance(At(frame, {0.0f, -2.5f, 0.0f}), Color::black()), 0.0001f);
  // Each particle covers its size (1.5 across) and no more: half a unit off the centre the burst
  // still shows, past its edge the background does.
  EXPECT_GT(At(frame, red + Vector3(0.5f, 0.0f, 0.0f)).r, 0.5f);
  EXPECT_LT(ColorDistance(At(frame, red + Vector3(0.9f, 0.0f, 0.0f)), Color::black()), 0.0001f);

  // The same scene through a scene renderer of its own, to read what it drew.
  Frontend::RenderTarget target;
  ASSERT_TRUE(target.Ensure(frame.width, frame.height, 0));
  Frontend::SceneRenderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.Init(error)) << error;
  target.BindForDrawing();
  renderer.Draw(world, frame.width, frame.height, frontEnd().textures());
  EXPECT_EQ(renderer.particleStats().systems, 3);
  EXPECT_EQ(renderer.particleStats().particles, 120);
  EXPECT_EQ(renderer.particleStats().drawCalls, 2) << "two alpha systems share one batch";
  target.Resolve();
  EXPECT_EQ(FrontendTest::DifferingPixels(frame, target.Read()), 0);

  for (ParticleSystem* ps : {&a, &b, &c}) ps->Clear();
  frontEnd().Render(world);
  const Frontend::RgbaImage cleared = frontEnd().ReadPixels();
  EXPECT_LT(ColorDistance(At(cleared, red), Color::black()), 0.0001f);
  EXPECT_LT(ColorDistance(At(cleared, blue), Color::black()), 0.0001f);
}

}  // namespace
