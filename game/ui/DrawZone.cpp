// The panel follows the settings flag each time the zone comes back.
#include "game/ui/DrawZone.h"

namespace ZR::Game::UI {

void DrawZone::OnEnable() {
  if (Engine::GameObject* root = m_Root.Get()) root->SetActive(m_ShowDrawPanel);
}

}  // namespace ZR::Game::UI
