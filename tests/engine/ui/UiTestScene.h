// A small UI scene for tests: a world, a 720x1280 screen and helpers that build canvases and
// rectangles in one line each.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UiTest {

// The defaults describe a 100x100 rectangle in the middle of its parent. Tests name just the
// fields that differ, and designated initializers must follow the order declared here.
struct RectLayout {
  Engine::Vector2 anchorMin{0.5f, 0.5f};
  Engine::Vector2 anchorMax{0.5f, 0.5f};
  Engine::Vector2 pivot{0.5f, 0.5f};
  Engine::Vector2 anchoredPosition{};
  Engine::Vector2 sizeDelta{100.0f, 100.0f};
};

// The screen is global state, so it is reset both before and after each test. The world is a
// member, so each test starts with an empty one.
class UiScene : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Screen::ResetForTests(); }
  void TearDown() override { Engine::Screen::ResetForTests(); }

  Engine::Canvas& MakeCanvas(const std::string& name = "Canvas") {
    Engine::GameObject& go = world.CreateGameObject(name);
    Engine::RectTransform::Ensure(go);
    return go.AddComponent<Engine::Canvas>();
  }

  Engine::RectTransform& MakeRect(const std::string& name, Engine::GameObject& parent,
                                  const RectLayout& layout = {}) {
    Engine::GameObject& go = world.CreateGameObject(name, &parent);
    auto& rt = Engine::RectTransform::Ensure(go);
    // With equal anchors sizeDelta is the whole size; with stretched anchors it is added to the
    // span between them, so {0, 0} fills that span.
    rt.SetAnchors(layout.anchorMin, layout.anchorMax);
    rt.SetPivot(layout.pivot);
    rt.SetSizeDelta(layout.sizeDelta);
    rt.SetAnchoredPosition(layout.anchoredPosition);
    return rt;
  }

  Engine::Camera& MakeCamera(Engine::Vector3 position, Engine::Vector3 euler = {}) {
    Engine::GameObject& go = world.CreateGameObject("UICamera");
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<Engine::Camera>();
  }

  Engine::World world;
};

}  // namespace UiTest
