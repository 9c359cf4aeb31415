// Builds the rendering tests' scene.
#include "tests/frontend/TestScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

namespace FrontendTest {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The position is set in world space and the scale locally, which agree here because the object is
// created without a parent. The returned reference belongs to the world, so it is good while the
// object lives.
GameObject& Solid(Engine::World& world, const char* name, PrimitiveType type, Vector3 position,
                  Vector3 scale, Color color) {
  GameObject& go = world.CreateGameObject(name);
  go.transform().SetPosition(position);
  go.transform().SetLocalScale(scale);
  auto& renderer = go.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(type);
  // Every call makes its own material, so recolouring one solid through its material leaves the
  // others as they were.
  auto material = std::make_shared<Engine::Material>(name);
  material->SetColor(color);
  renderer.SetSharedMaterial(material);
  return go;
}

// Both anchors are the same point, so the element does not stretch with its parent: the size delta
// is its full size. With the pivot in the middle, the position is the offset from that anchor
// point to the element's centre.
Engine::RectTransform& Rect(Engine::World& world, const char* name, GameObject& parent,
                            Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& go = world.CreateGameObject(name, &parent);
  auto& rt = Engine::RectTransform::Ensure(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

}  // namespace

// Fills in the camera and the red box alone; the panel, caption and trail are set by
// BuildWorldAndCanvas. The scene holds plain pointers to what the world owns, so it must not be
// used after the world or those objects are gone.
TestScene BuildWorld(Engine::World& world) {
  TestScene scene;
  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.transform().SetPosition({0.0f, 7.0f, -9.0f});
  // The view runs 13 units forward and 7 down, about 28 degrees below the horizon, which lays the
  // solids out in depth over the ground.
  cameraObject.transform().LookAt({0.0f, 0.0f, 4.0f});
  scene.camera = &cameraObject.AddComponent<Engine::Camera>();
  scene.camera->SetMainCamera(true);
  scene.camera->SetBackgroundColor(kSky);

  GameObject& sun = world.CreateGameObject("Sun");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<Engine::Light>();

  Solid(world, "Ground", PrimitiveType::Plane, {0.0f, 0.0f, 5.0f}, {2.0f, 1.0f, 3.0f},
        {0.35f, 0.8f, 0.3f});
  // The height is half the scale, 1.5 / 2 = 0.75, so a unit box stands on the ground plane at y =
  // 0. Change the two together.
  scene.redBox = &Solid(world, "Red Box", PrimitiveType::Box, {-2.0f, 0.75f, 2.0f},
                        {1.5f, 1.5f, 1.5f}, {0.95f, 0.2f, 0.2f});
  Solid(world, "Yellow Box", PrimitiveType::Box, {2.5f, 0.5f, 5.0f}, Vector3::one(),
        {1.0f, 0.85f, 0.1f});
  Solid(world, "Blue Runner", PrimitiveType::Capsule, {0.5f, 1.0f, 3.0f}, Vector3::one(),
        {0.2f, 0.45f, 1.0f});
  Solid(world, "Pink Runner", PrimitiveType::Capsule, {-0.8f, 1.0f, 7.0f}, Vector3::one(),
        {1.0f, 0.4f, 0.8f});
  Solid(world, "Ball", PrimitiveType::Sphere, {1.5f, 0.5f, 1.0f}, Vector3::one(),
        {1.0f, 1.0f, 1.0f});
  Solid(world, "Post", PrimitiveType::Cylinder, {-3.0f, 1.0f, 8.0f}, {0.4f, 1.0f, 0.4f},
        {0.6f, 0.3f, 1.0f});
  return scene;
}

TestScene BuildWorldAndCanvas(Engine::World& world) {
  TestScene scene = BuildWorld(world);
  GameObject& canvasObject = world.CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvasObject);
  canvasObject.AddComponent<Engine::Canvas>();
  auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
  scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The sizes and offsets below are in units of this resolution, so the 560 wide panel takes 560
  // of 720 units across.
  scaler.SetReferenceResolution({720.0f, 1280.0f});

  // Hung from the middle of the top edge: with its centre 140 down and a height of 160 it covers
  // 60 to 220 units below the edge.
  auto& panel = Rect(world, "Panel", canvasObject, {0.5f, 1.0f}, {0.0f, -140.0f}, {560.0f, 160.0f});
  scene.panel = &panel.gameObject().AddComponent<Engine::Image>();
  scene.panel->SetColor(kPanel);

  auto& caption =
      Rect(world, "Caption", canvasObject, {0.5f, 0.5f}, {0.0f, 120.0f}, {680.0f, 140.0f});
  scene.caption = &caption.gameObject().AddComponent<Engine::Text>();
  scene.caption->SetText("DRAW IT!");
  scene.caption->SetFontSize(96);
  scene.caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
  scene.caption->SetFontStyle(Engine::FontStyle::Bold);
  scene.caption->SetColor(kCaption);

  // Anchored to the bottom edge, it covers 260 - 150 = 110 to 260 + 150 = 410 units above it,
  // clear of the panel and the caption at the reference resolution.
  auto& zone = Rect(world, "Trail", canvasObject, {0.5f, 0.0f}, {0.0f, 260.0f}, {600.0f, 300.0f});
  scene.trail = &zone.gameObject().AddComponent<Engine::UILineRenderer>();
  // With half the thickness added, the points reach 250 + 14 = 264 across and 110 + 14 = 124 up,
  // which stays inside half the zone's size, 300 by 150.
  scene.trail->SetPoints({{-250.0f, -100.0f}, {-80.0f, 110.0f}, {60.0f, -90.0f}, {250.0f, 100.0f}});
  scene.trail->SetLineThickness(28.0f);
  scene.trail->SetLineJoins(Engine::UILineRenderer::JoinType::Round);
  scene.trail->SetLineCaps(Engine::UILineRenderer::CapType::Round);
  scene.trail->SetColor(kTrail);
  scene.trail->SetRaycastTarget(false);
  return scene;
}

// Corners 0 and 2 are diagonal opposites, lower left and upper right, which describe the whole
// rectangle as long as the element is not rotated. The const_cast is needed because Ensure takes a
// mutable object; pass an object that already has a RectTransform.
Engine::Rect ScreenRect(const GameObject& object) {
  const auto corners =
      Engine::RectTransform::Ensure(const_cast<GameObject&>(object)).GetWorldCorners();
  return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

}  // namespace FrontendTest
