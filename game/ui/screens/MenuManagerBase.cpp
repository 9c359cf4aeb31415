// The register of open screens and the reset of every screen.
#include "game/ui/screens/MenuManagerBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/GameManagerBase.h"
#include "game/ui/screens/MenuManager.h"
#include "game/ui/screens/MenuScreenBase.h"
#include "game/ui/screens/MenuScreensRefs.h"

namespace ZandrelSDKSlim {

// Looks screens up by class name and keeps the list of open ones from what the screens report.
// Opening or closing here only starts a screen's own chain; the list changes when that chain
// reports its end. The register is keyed by class name but the list holds object names, so the
// opened check goes through the screen to get from one to the other.
MenuScreenBase* MenuManagerBase::registered(const std::string& i_ClassName) const {
  const ZandrelSDKSlim::MenuScreensRefs* refs = MenuScreensRefs.Get();
  return refs ? refs->Find(i_ClassName) : nullptr;
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_ClassName) {
  if (MenuScreenBase* screen = registered(i_ClassName)) screen->Open();
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_ClassName) {
  if (MenuScreenBase* screen = registered(i_ClassName)) screen->Close();
}

void MenuManagerBase::CloseAll() {
  const ZandrelSDKSlim::MenuScreensRefs* refs = MenuScreensRefs.Get();
  if (refs == nullptr) return;
  for (MenuScreenBase* screen : refs->Screens()) screen->Close();
}

bool MenuManagerBase::IsScreenOpened(const std::string& i_ClassName) const {
  const MenuScreenBase* screen = registered(i_ClassName);
  if (screen == nullptr) return false;
  return std::find(OpenedScreens.begin(), OpenedScreens.end(), screen->gameObject().name()) !=
         OpenedScreens.end();
}

void MenuManagerBase::OnMenu_ScreenOpenStart(MenuScreenBase&) {}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase& i_Screen) {
  OpenedScreens.push_back(i_Screen.gameObject().name());
}

void MenuManagerBase::OnMenu_ScreenCloseStart(MenuScreenBase&) {}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase& i_Screen) {
  // Removes a single entry, so a screen that reported two openings still counts as open after one
  // close. A close with no matching entry changes nothing.
  auto found = std::find(OpenedScreens.begin(), OpenedScreens.end(), i_Screen.gameObject().name());
  if (found != OpenedScreens.end()) OpenedScreens.erase(found);
}

void MenuManagerBase::OnEnable() {
  // The callback holds a Ref and looks it up at each reset instead of relying on a captured raw
  // pointer.
  Engine::Ref<MenuManagerBase> self(this);
  m_ResetSubscription = GameManagerBase::OnGameReset.Subscribe([self] {
    if (auto* live = self.Get()) live->gameResetCallback();
  });
}

void MenuManagerBase::OnDisable() { m_ResetSubscription.Reset(); }

void MenuManagerBase::gameResetCallback() {
  // Resetting a screen switches its object directly and reports no close, so its entry would
  // otherwise stay in the list.
  OpenedScreens.clear();
  const ZandrelSDKSlim::MenuScreensRefs* refs = MenuScreensRefs.Get();
  if (refs == nullptr) return;
  for (MenuScreenBase* screen : refs->Screens()) screen->Reset();
}

}  // namespace ZandrelSDKSlim
