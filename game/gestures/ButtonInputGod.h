// A framework input widget that reports every press on its rectangle through its own static
// event and ignores releases.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "game/gestures/ButtonInputBase.h"

namespace ZandrelSDKSlim {

class ButtonInputGod final : public ButtonInputBase,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
 public:
  static inline Engine::Event<> TapGodListeners;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace ZandrelSDKSlim
