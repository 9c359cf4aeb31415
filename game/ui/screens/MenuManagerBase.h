// The framework's menu manager: the register of screens by class name (kept by MenuScreensRefs)
// and the list of screens whose opening has finished. On a game reset it forgets the open
// screens and resets every registered one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"

namespace ZandrelSDKSlim {

class MenuManager;
class MenuScreenBase;
class MenuScreensRefs;

class MenuManagerBase : public Singleton<MenuManager> {
 public:
  static constexpr int kExecutionOrder = eExecutionOrder::MenuManager;

  // Set by the register itself when it is created.
  Engine::Ref<ZandrelSDKSlim::MenuScreensRefs> MenuScreensRefs;
  // Object names of the screens whose opening finished, one entry per opening.
  std::vector<std::string> OpenedScreens;

  // By the registered screen of that class; unknown names do nothing. The game's own flow opens
  // and closes screens by events, never through these.
  void OpenMenuScreen(const std::string& i_ClassName);
  void CloseMenuScreen(const std::string& i_ClassName);
  void CloseAll();
  bool IsScreenOpened(const std::string& i_ClassName) const;

  // What every screen reports along its open and close chain.
  void OnMenu_ScreenOpenStart(MenuScreenBase& i_Screen);
  void OnMenu_ScreenOpenEnd(MenuScreenBase& i_Screen);
  void OnMenu_ScreenCloseStart(MenuScreenBase& i_Screen);
  void OnMenu_ScreenCloseEnd(MenuScreenBase& i_Screen);

 protected:
  MenuManagerBase() = default;

  void OnEnable() override;
  void OnDisable() override;

 private:
  MenuScreenBase* registered(const std::string& i_ClassName) const;
  void gameResetCallback();

  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZandrelSDKSlim
