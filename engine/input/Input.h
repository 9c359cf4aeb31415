// What the game reads of the pointer and the keyboard, latched once per frame at the frame's start
// from the world's InputDevice: "pressed this frame" holds for exactly one frame, however many
// times it is asked. Screen positions are pixels, origin bottom left, y up.
#pragma once

#include <array>
#include <string>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The primary pointer seen as a touch (the game runs on phones; the mouse acts as finger 0).
struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};
  TouchPhase phase = TouchPhase::Stationary;
};

class Input final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Input;
  // The input of the current world (World::Current()), created on first use.
  static Input& Current();
  static Input& Of(World& world);

  // Where the front end, the tests and the autoplayer put raw input.
  InputDevice& device() { return m_Device; }

  Vector2 mousePosition() const { return m_Position; }
  // Pointer movement since the previous frame, in pixels.
  Vector2 mouseDelta() const { return m_Position - m_PreviousPosition; }
  bool GetMouseButton(int button) const { return Button(button).held; }
  bool GetMouseButtonDown(int button) const { return Button(button).pressed; }
  bool GetMouseButtonUp(int button) const { return Button(button).released; }
  // Whether the button was held at the previous frame: tells, when it went both down and up
  // between two frames, which came first (held before: released, then pressed again).
  bool GetMouseButtonHeldLastFrame(int button) const { return Button(button).heldBefore; }

  bool GetKey(KeyCode key) const { return Key(key).held; }
  bool GetKeyDown(KeyCode key) const { return Key(key).pressed; }
  bool GetKeyUp(KeyCode key) const { return Key(key).released; }
  bool anyKey() const;
  bool anyKeyDown() const;
  // UTF-8 text typed since the previous frame.
  const std::string& inputString() const { return m_InputString; }

  // 1 while the primary pointer touches, and in the frame it lifts (phase Ended); else 0.
  int touchCount() const;
  // Touch 0 is the primary pointer; other indices give a default touch.
  Touch GetTouch(int index) const;

  // The frame boundary: what the device received since the last latch becomes this frame's state.
  void OnFrameBegin() override { Latch(); }
  void Latch();

 private:
  struct State {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool heldBefore = false;
  };
  static State Take(InputDevice::Edge& edge);
  State Button(int button) const;
  State Key(KeyCode key) const;

  InputDevice m_Device;
  Vector2 m_Position{};
  Vector2 m_PreviousPosition{};
  std::array<State, InputDevice::kMouseButtonCount> m_Buttons{};
  std::array<State, kKeyCodeCount> m_Keys{};
  bool m_KeysSteady = true;  // no key state of this frame is a press or a release
  std::string m_InputString;
};

}  // namespace Engine
