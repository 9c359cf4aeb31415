// A drawing zone on a real canvas for the capture's tests: an event system, a 600 x 800 drawing
// rectangle centred on the 720 x 1280 screen (so a screen point's local point is the point minus
// (360, 640) at scale 1), the trail template, a small catalogue and a stand-in mini-game. Strokes
// are drawn through the pointer over frames, as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/EventRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureRendererController.h"
#include "game/gestures/IGestureAcceptor.h"
#include "tests/game/support/GestureBuilders.h"

namespace CaptureTest {

using ZR::Game::Objects::ButtonGestureInput;
using ZR::Game::Objects::GestureRendererController;
using eType = ButtonGestureInput::eType;
using Points = std::vector<Engine::Vector2>;

// The running mini-game as the capture sees it: the types it accepts now, and how often it was
// asked.
class FakeMiniGame final : public Engine::Component, public ZR::Game::Objects::IGestureAcceptor {
 public:
  std::vector<eType> accepted;
  int asked = 0;
  std::vector<eType> GetGestures() override {
    ++asked;
    return accepted;
  }
};

// Screen-pixel shapes around the screen centre.
inline Points Bar() {  // left to right, every 5 px
  Points p;
  for (int x = 260; x <= 460; x += 5) p.emplace_back(static_cast<float>(x), 640.0f);
  return p;
}
inline Points Post() {  // top to bottom, every 5 px
  Points p;
  for (int y = 740; y >= 540; y -= 5) p.emplace_back(360.0f, static_cast<float>(y));
  return p;
}
inline Points Vee() {  // down to the middle and up again
  Points p;
  for (int i = 0; i <= 20; ++i) p.emplace_back(260.0f + 5.0f * i, 740.0f - 10.0f * i);
  for (int i = 1; i <= 20; ++i) p.emplace_back(360.0f + 5.0f * i, 540.0f + 10.0f * i);
  return p;
}

inline ZR::Game::Data::GestureJudge Catalogue() {
  using GestureTest::Pattern;
  using GestureTest::Stroke;
  auto entry = [](eType type, GestureRecognizer::GesturePatternPtr pattern) {
    ZR::Game::Data::GestureJudge::Entry e;
    e.Type = type;
    e.Patterns = {std::move(pattern)};
    return e;
  };
  return ZR::Game::Data::GestureJudge(
      {entry(eType::LineH, Pattern("line-h", Stroke({{0, 0}, {100, 0}}))),
       entry(eType::LineV, Pattern("line-v", Stroke({{0, 100}, {0, 0}}))),
       entry(eType::V_Down, Pattern("v-down", Stroke({{0, 100}, {50, 0}, {100, 100}})))});
}

// The trail template: a polyline stretched over the drawing rectangle, not catching the pointer.
inline Engine::Prefab TrailTemplate() {
  return Engine::Prefab("Trail", [](Engine::GameObject& root) {
    auto& rect = Engine::RectTransform::Ensure(root);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<Engine::UILineRenderer>().SetRaycastTarget(false);
    root.AddComponent<GestureRendererController>();
  });
}

class CaptureScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::EventRegistry::ClearAllForTests();
    Engine::Time::ResetForTests();
    Engine::Screen::ResetForTests();
    world.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::GameObject& canvasObject = world.CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvasObject);
    canvas = &canvasObject.AddComponent<Engine::Canvas>();
    zone = &world.CreateGameObject("DrawZone", &canvasObject);
    auto& rect = Engine::RectTransform::Ensure(*zone);
    rect.SetSizeDelta({600.0f, 800.0f});
    zone->AddComponent<Engine::Image>().SetColor(Engine::Color::clear());
    // Configured before it wakes, as the scene builder does.
    zone->SetActive(false);
    capture = &zone->AddComponent<ButtonGestureInput>();
    capture->SetGestures(Catalogue());
    capture->SetPrefabs({TrailTemplate()});
    zone->SetActive(true);
    results = ButtonGestureInput::GestureListeners.Subscribe(
        [this](eType type) { verdicts.push_back(type); });
    world.RunFrames(1);
  }
  void TearDown() override {
    Engine::EventRegistry::ClearAllForTests();
    Engine::Time::ResetForTests();
  }

  FakeMiniGame& AddMiniGame(std::vector<eType> accepted) {
    auto& game = world.CreateGameObject("MiniGame").AddComponent<FakeMiniGame>();
    game.accepted = std::move(accepted);
    return game;
  }

  Engine::InputDevice& pointer() { return Engine::Input::Of(world).device(); }
  void Frame() { world.RunFrames(1); }

  // Finger down at the first point, one frame per later point, still held at the end.
  void Press(const Points& stroke) {
    pointer().SetPointer(stroke.front(), true);
    Frame();
    for (size_t i = 1; i < stroke.size(); ++i) {
      pointer().SetPointer(stroke[i], true);
      Frame();
    }
  }
  void Release() {
    pointer().SetPointer(Engine::Input::Of(world).mousePosition(), false);
    Frame();
  }
  void Draw(const Points& stroke) {
    Press(stroke);
    Release();
  }

  // Frames until `count` verdicts were broadcast (the recognition runs on a worker thread); false
  // when that takes more than ten seconds.
  bool WaitForVerdicts(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (verdicts.size() < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Frame();
    }
    return true;
  }

  std::vector<GestureRendererController*> Trails() const {
    std::vector<GestureRendererController*> trails;
    for (size_t i = 0; i < zone->childCount(); ++i) {
      if (auto* t = zone->GetChild(i)->GetComponent<GestureRendererController>())
        trails.push_back(t);
    }
    return trails;
  }

  Engine::World world;
  Engine::Canvas* canvas = nullptr;
  Engine::GameObject* zone = nullptr;
  ButtonGestureInput* capture = nullptr;
  std::vector<eType> verdicts;
  Engine::Subscription results;
};

}  // namespace CaptureTest
