// The framework's generic input widget: static events for a tap going down (with its screen
// position), coming up, and a drag (its vector, a power and the screen position), raised by the
// widgets derived from it. No game component listens to them; they are kept for the framework's
// other games.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace ZandrelSDKSlim {

class ButtonInputBase : public Engine::Component {
 public:
  static inline Engine::Event<Engine::Vector2> TapDownListeners;
  static inline Engine::Event<> TapUpListeners;
  // Drag vector, power, screen position.
  static inline Engine::Event<Engine::Vector2, float, Engine::Vector2> DragListeners;

 protected:
  ButtonInputBase() = default;

  void sendTapDownEvent(Engine::Vector2 i_Position) { TapDownListeners.Raise(i_Position); }
  void sendTapUpEvent() { TapUpListeners.Raise(); }
  void sendDragEvent(Engine::Vector2 i_Drag, float i_Power, Engine::Vector2 i_Position) {
    DragListeners.Raise(i_Drag, i_Power, i_Position);
  }
};

}  // namespace ZandrelSDKSlim
