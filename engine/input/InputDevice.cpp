// Raw input as it arrives from the front end, the tests or the autoplayer.
#include "engine/input/InputDevice.h"

namespace Engine {

void InputDevice::Edge::Set(bool down) {
  // Setting the state it already has counts nothing, so presses and releases strictly alternate
  // and differ by at most one. Input::Take relies on that: held with one press and one release
  // means it was held before.
  if (down == held) return;
  held = down;
  if (down) {
    ++presses;
  } else {
    ++releases;
  }
}

void InputDevice::SetPointer(Vector2 position, bool down) {
  m_Position = position;
  m_Buttons[0].Set(down);
}

void InputDevice::SetMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtonCount) return;
  m_Buttons[static_cast<size_t>(button)].Set(down);
}

void InputDevice::SetKey(KeyCode key, bool down) {
  const auto index = static_cast<size_t>(key);
  if (key == KeyCode::None || index >= kKeyCodeCount) return;
  m_KeysTouched = true;
  m_Keys[index].Set(down);
}

// Going through Set gives a release only to what was held.
void InputDevice::ReleaseAll() {
  for (Edge& b : m_Buttons) b.Set(false);
  for (Edge& k : m_Keys) k.Set(false);
  m_KeysTouched = true;
}

}  // namespace Engine
