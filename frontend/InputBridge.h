// Window events to the engine's input device: the mouse and the first finger on the screen are
// the pointer (pixels, origin bottom left, y up, while SDL counts y down from the top), the other
// mouse buttons and the keyboard keys map to their engine names, typed text goes to input fields.
#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

union SDL_Event;

namespace Engine {
class InputDevice;
}

namespace Frontend {

class InputBridge {
 public:
  // Mouse events come in window points, the screen in drawable pixels.
  void SetGeometry(Engine::Vector2Int windowPoints, Engine::Vector2Int drawablePixels);
  // True when the event was input and reached the device.
  bool Handle(const SDL_Event& event, Engine::InputDevice& device);
  // A finger still held is let go (focus lost: its lift will never arrive).
  void Reset() { m_FingerDown = false; }

  // SDL key codes to engine keys; None for keys the game does not name.
  static Engine::KeyCode MapKey(int32_t sdlKey);
  // A mouse position in window points to engine screen pixels.
  Engine::Vector2 FromWindow(float x, float y) const;
  // A touch position (fractions of the window, y down) to engine screen pixels.
  Engine::Vector2 FromTouch(float x, float y) const;

 private:
  Engine::Vector2Int m_Window{720, 1280};
  Engine::Vector2Int m_Drawable{720, 1280};
  int64_t m_Finger = 0;
  bool m_FingerDown = false;
};

}  // namespace Frontend
