// The drawing zone's visual panel: shown or hidden, as the game settings ask, whenever the zone is
// enabled. The panel is only a hint of where to draw; the capture works either way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZR::Game::UI {

class DrawZone final : public Engine::Component {
 public:
  Engine::GameObject* Root() const { return m_Root.Get(); }
  void SetRoot(Engine::GameObject* i_Root) { m_Root = i_Root; }
  // The settings flag GameConfig.Settings.ShowDrawPanel; applied at the next enable.
  bool ShowDrawPanel() const { return m_ShowDrawPanel; }
  void SetShowDrawPanel(bool i_Show) { m_ShowDrawPanel = i_Show; }

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<Engine::GameObject> m_Root;
  bool m_ShowDrawPanel = false;
};

}  // namespace ZR::Game::UI
