// The show/hide switch.
#include "game/ui/hud/ButtonOnOff.h"

namespace ZR::Game::UI {

void ButtonOnOff::OnDown() {
  // Read every state first: one listed object may be the parent of another.
  std::vector<std::pair<Engine::GameObject*, bool>> flips;
  for (const Engine::Ref<Engine::GameObject>& object : m_Objects) {
    if (Engine::GameObject* live = object.Get()) flips.emplace_back(live, !live->activeSelf());
  }
  for (const auto& [object, active] : flips) object->SetActive(active);
}

}  // namespace ZR::Game::UI
