// Per-frame latching of the input device.
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

Input& Input::Current() {
  World* world = World::Current();
  GG_ASSERT(world != nullptr, "Input::Current() needs a world; create one first");
  return world->System<Input>();
}

Input& Input::Of(World& world) { return world.System<Input>(); }

Input::State Input::Take(InputDevice::Edge& edge) {
  State s;
  s.held = edge.held;
  s.pressed = edge.presses > 0;
  s.released = edge.releases > 0;
  // The state before this frame's transitions: one more release than presses means it was held.
  s.heldBefore = edge.held ? edge.presses == edge.releases : edge.releases > edge.presses;
  edge.presses = 0;
  edge.releases = 0;
  return s;
}

void Input::Latch() {
  m_PreviousPosition = m_Position;
  m_Position = m_Device.m_Position;
  for (size_t i = 0; i < m_Buttons.size(); ++i) m_Buttons[i] = Take(m_Device.m_Buttons[i]);
  // A key nobody set since the last latch keeps its state, unless that state was a press or a
  // release of the last frame, which lasts one frame only.
  if (m_Device.m_KeysTouched || !m_KeysSteady) {
    m_KeysSteady = true;
    for (size_t i = 0; i < m_Keys.size(); ++i) {
      m_Keys[i] = Take(m_Device.m_Keys[i]);
      if (m_Keys[i].pressed || m_Keys[i].released) m_KeysSteady = false;
    }
    m_Device.m_KeysTouched = false;
  }
  m_InputString.swap(m_Device.m_Typed);
  m_Device.m_Typed.clear();
}

Input::State Input::Button(int button) const {
  if (button < 0 || button >= InputDevice::kMouseButtonCount) return {};
  return m_Buttons[static_cast<size_t>(button)];
}

Input::State Input::Key(KeyCode key) const {
  const auto index = static_cast<size_t>(key);
  if (index >= kKeyCodeCount) return {};
  return m_Keys[index];
}

bool Input::anyKey() const {
  for (const State& k : m_Keys) {
    if (k.held) return true;
  }
  for (const State& b : m_Buttons) {
    if (b.held) return true;
  }
  return false;
}

bool Input::anyKeyDown() const {
  for (const State& k : m_Keys) {
    if (k.pressed) return true;
  }
  for (const State& b : m_Buttons) {
    if (b.pressed) return true;
  }
  return false;
}

int Input::touchCount() const {
  const State& p = m_Buttons[0];
  return p.held || p.released ? 1 : 0;
}

Touch Input::GetTouch(int index) const {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  const State& p = m_Buttons[0];
  t.position = m_Position;
  t.deltaPosition = mouseDelta();
  if (p.pressed && (p.held || !p.heldBefore)) {
    t.phase = TouchPhase::Began;
  } else if (!p.held) {
    t.phase = TouchPhase::Ended;
  } else if (t.deltaPosition != Vector2::zero()) {
    t.phase = TouchPhase::Moved;
  } else {
    t.phase = TouchPhase::Stationary;
  }
  return t;
}

}  // namespace Engine
