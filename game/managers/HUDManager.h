// The HUD's manager: it finds the HUD's input button (the descendant named "Input") and, while
// enabled, routes the button's press and release to the input manager.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/EventInterfaces.h"
#include "game/core/Singleton.h"

namespace ZR::Game::Managers {

class HUDManager final : public ZandrelSDKSlim::Singleton<HUDManager> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.HUDManager";
  static constexpr const char* kInputButtonName = "Input";

  // What the manager puts on its input button to hear the finger on it.
  class InputPress final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
   public:
    Engine::Event<> DownListeners;
    Engine::Event<> UpListeners;
    void OnPointerDown(Engine::PointerEventData&) override { DownListeners.Raise(); }
    void OnPointerUp(Engine::PointerEventData&) override { UpListeners.Raise(); }
  };

  // The input button found when the manager was last enabled; null without one.
  Engine::GameObject* InputButton() const { return m_Input.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { m_Subscriptions.clear(); }

 private:
  Engine::Ref<Engine::GameObject> m_Input;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Managers
