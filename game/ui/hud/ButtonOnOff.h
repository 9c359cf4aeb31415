// A press switches every listed object: the shown ones hide, the hidden ones show (a panel and
// its "open" button swapping places).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/results/ButtonBase.h"

namespace ZR::Game::UI {

class ButtonOnOff final : public ButtonBase {
 public:
  // Editor-set.
  std::vector<Engine::Ref<Engine::GameObject>> m_Objects;

 protected:
  void OnDown() override;
};

}  // namespace ZR::Game::UI
