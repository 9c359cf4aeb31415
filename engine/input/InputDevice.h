// The one way input enters the engine: the windowed front end, the tests and the autoplayer all
// feed the same device, and Input latches what arrived into per-frame state at the frame's start.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class InputDevice {
 public:
  static constexpr int kMouseButtonCount = 3;

  // Moves the pointer (pixels, origin bottom left, y up) and sets the primary button: a finger
  // touching the screen or the left mouse button.
  void SetPointer(Vector2 position, bool down);
  void MovePointer(Vector2 position) { m_Position = position; }
  // Buttons 0 (primary), 1 (secondary) and 2 (middle); other indices are ignored.
  void SetMouseButton(int button, bool down);
  void PressKey(KeyCode key) { SetKey(key, true); }
  void ReleaseKey(KeyCode key) { SetKey(key, false); }
  void SetKey(KeyCode key, bool down);
  // Text typed since the last frame (UTF-8), read by focused input fields.
  void TypeText(std::string_view utf8) { m_Typed.append(utf8); }
  // Releases every button and key (the window lost focus).
  void ReleaseAll();

 private:
  friend class Input;

  // What happened to one button or key since the last latch. Press and release counts keep a
  // tap that began and ended between two frames visible in the next one.
  struct Edge {
    bool held = false;
    int presses = 0;
    int releases = 0;
    void Set(bool down);
  };

  Vector2 m_Position{};
  std::array<Edge, kMouseButtonCount> m_Buttons{};
  std::array<Edge, kKeyCodeCount> m_Keys{};
  // Whether a key was set since the last latch: most frames none was, and latching every key
  // then only copies what is already there.
  bool m_KeysTouched = false;
  std::string m_Typed;
};

}  // namespace Engine
