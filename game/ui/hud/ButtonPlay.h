// The play button: starts the level on a press (Click, with the click sound) or already on the
// pointer's touch-down (Down, silent, so the level starts the moment the finger lands).
#pragma once

#include <cstdint>

#include "engine/ui/EventInterfaces.h"
#include "game/ui/results/ButtonBase.h"

namespace ZR::Game::UI {

class ButtonPlay final : public ButtonBase, public Engine::IPointerDownHandler {
 public:
  enum class eType : int32_t { Click = 0, Down = 1 };

  // Editor-set.
  eType m_Type = eType::Click;

  void OnPointerDown(Engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDown() override;
};

}  // namespace ZR::Game::UI
