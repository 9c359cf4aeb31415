// Event translation. Mouse events SDL makes from touches (and touches made from the mouse) are
// dropped, so one finger press is one pointer press whatever the platform synthesises.
#include "frontend/InputBridge.h"

#include <SDL2/SDL.h>

#include "engine/input/InputDevice.h"

namespace Frontend {

using Engine::KeyCode;
using Engine::Vector2;

// Turns SDL events into calls on the engine's input device. SetGeometry stores the two sizes that
// the position conversions work with, so it has to be called again after a resize, before more
// events come in. Handle branches on the event type, converts the position or key and passes it
// on, while the remembered finger ties the down, motion and up events of one touch together. Its
// result tells the caller whether the event was taken.
void InputBridge::SetGeometry(Engine::Vector2Int windowPoints, Engine::Vector2Int drawablePixels) {
  // Sizes of zero or less become 1, because FromWindow divides by the window size.
  m_Window = {windowPoints.x > 0 ? windowPoints.x : 1, windowPoints.y > 0 ? windowPoints.y : 1};
  m_Drawable = {drawablePixels.x > 0 ? drawablePixels.x : 1,
                drawablePixels.y > 0 ? drawablePixels.y : 1};
}

// With a 720 x 1280 window on a 1440 x 2560 drawable both factors are 2: (100, 0) gives (200,
// 2558), and the bottom row, y = 1279, gives 0.
Vector2 InputBridge::FromWindow(float x, float y) const {
  const float sx = static_cast<float>(m_Drawable.x) / static_cast<float>(m_Window.x);
  const float sy = static_cast<float>(m_Drawable.y) / static_cast<float>(m_Window.y);
  // Row 0 of the window is the top row of pixels, which is row height - 1 counted from the bottom.
  return {x * sx, (static_cast<float>(m_Window.y) - 1.0f - y) * sy};
}

// Touches are fractions, so the window size plays no part: (0.25, 0.25) on a 720 x 1280 drawable
// gives (180, 960).
Vector2 InputBridge::FromTouch(float x, float y) const {
  return {x * static_cast<float>(m_Drawable.x), (1.0f - y) * static_cast<float>(m_Drawable.y)};
}

KeyCode InputBridge::MapKey(int32_t key) {
  // Letters map by their distance from the first one, so C is A + 2. This needs the engine's
  // letter codes to be consecutive, as SDL's are; the digits below work the same way.
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // a phone's back button
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

namespace {
// Button 0 doubles as the pointer in Handle; -1 marks a button the engine has no number for.
int EngineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

bool InputBridge::Handle(const SDL_Event& event, Engine::InputDevice& device) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      device.MovePointer(
          FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 at =
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const int button = EngineButton(event.button.button);
      if (button == 0) {
        device.SetPointer(at, down);
      } else if (button > 0) {
        // The position goes first, so the device already has the right place when the button
        // changes.
        device.MovePointer(at);
        device.SetMouseButton(button, down);
      }
      // A button without an engine number has sent nothing to the device, so it counts as not
      // handled.
      return button >= 0;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      // Only the first finger down is the pointer; others are ignored until it lifts.
      if (event.type == SDL_FINGERDOWN && !m_FingerDown) {
        m_FingerDown = true;
        m_Finger = event.tfinger.fingerId;
      } else if (!m_FingerDown || event.tfinger.fingerId != m_Finger) {
        // A second finger's down event also ends here, since its id differs from the held one.
        // After the first finger lifts, a finger still resting stays ignored; only a new down
        // event claims the pointer.
        return false;
      }
      const Vector2 at = FromTouch(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERUP) {
        m_FingerDown = false;
        device.SetPointer(at, false);
      } else {
        device.SetPointer(at, true);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Tested before the mapping, so a repeat counts as handled even for a key that MapKey does
      // not know.
      if (event.key.repeat != 0) return true;  // held keys are already down
      const KeyCode key = MapKey(event.key.keysym.sym);
      if (key == KeyCode::None) return false;
      device.SetKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_TEXTINPUT:
      device.TypeText(event.text.text);
      return true;
    default:
      return false;
  }
}

}  // namespace Frontend
