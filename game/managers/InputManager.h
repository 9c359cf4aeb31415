// The developer shortcuts, checked every frame: R resets the game, left Shift with R resets the
// level, E and Q move the stored current level up or down (never below 1) and reset the game.
// The HUD's input button routes its press and release here; nothing in this game acts on them.
#pragma once

#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"

namespace ZR::Game::Managers {

class InputManager final : public ZandrelSDKSlim::Singleton<InputManager> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.InputManager";
  static constexpr int kExecutionOrder = ZandrelSDKSlim::eExecutionOrder::InputManager;

  // The HUD's input button went down or up. Nothing in this game acts on it; the held state is
  // kept so a developer (or a test) can see the press arrive.
  void InputDown() { m_IsInputDown = true; }
  void InputUp() { m_IsInputDown = false; }
  bool IsInputDown() const { return m_IsInputDown; }

 protected:
  void Update() override;

 private:
  bool m_IsInputDown = false;
};

}  // namespace ZR::Game::Managers
