// The scene the rendering tests draw: a green ground, bright boxes and capsules, a sun and a
// camera; over it a canvas with an orange panel, a white caption and a cyan trail polyline.
#pragma once

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
class Text;
class UILineRenderer;
class Button;
}  // namespace Engine

namespace FrontendTest {

inline constexpr Engine::Color kSky{0.55f, 0.8f, 1.0f, 1.0f};
inline constexpr Engine::Color kPanel{1.0f, 0.55f, 0.1f, 1.0f};
inline constexpr Engine::Color kCaption{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color kTrail{0.0f, 0.9f, 0.9f, 1.0f};

struct TestScene {
  Engine::Camera* camera = nullptr;
  Engine::GameObject* redBox = nullptr;
  Engine::Image* panel = nullptr;
  Engine::Text* caption = nullptr;
  Engine::UILineRenderer* trail = nullptr;
};

// The 3D part only.
TestScene BuildWorld(Engine::World& world);
// The 3D part and the canvas (720 x 1280 reference, scaled with the screen).
TestScene BuildWorldAndCanvas(Engine::World& world);
// A rectangle's screen pixels (overlay canvas), from its world corners.
Engine::Rect ScreenRect(const Engine::GameObject& object);

}  // namespace FrontendTest
