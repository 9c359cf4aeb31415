// Registering the screens below the register.
#include "game/ui/screens/MenuScreensRefs.h"

#include "engine/core/GameObject.h"
#include "game/ui/screens/MenuManager.h"
#include "game/ui/screens/MenuScreenBase.h"

namespace ZandrelSDKSlim {

// Keeps the screens in a map from name to reference. Awake publishes the register and then fills
// the map through AddScreen, while Find and Screens resolve the references at each call, so a
// screen that is gone comes back as null or is skipped.
void MenuScreensRefs::AddScreen(const std::string& i_Name, MenuScreenBase& i_Screen) {
  MenuScreenList.try_emplace(i_Name, Engine::Ref<MenuScreenBase>(i_Screen));
}

MenuScreenBase* MenuScreensRefs::Find(const std::string& i_Name) const {
  auto found = MenuScreenList.find(i_Name);
  return found == MenuScreenList.end() ? nullptr : found->second.Get();
}

std::vector<MenuScreenBase*> MenuScreensRefs::Screens() const {
  std::vector<MenuScreenBase*> screens;
  for (const auto& [name, screen] : MenuScreenList) {
    if (MenuScreenBase* live = screen.Get()) screens.push_back(live);
  }
  return screens;
}

void MenuScreensRefs::FillScreensList() {
  // Cleared first so that running the command again does not list a screen twice. Screens nested
  // deeper than a direct child are not collected.
  ScreensList.clear();
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    if (auto* screen = gameObject().GetChild(i)->GetComponent<MenuScreenBase>()) {
      ScreensList.emplace_back(*screen);
    }
  }
}

void MenuScreensRefs::Awake() {
  MenuManager::Instance().MenuScreensRefs = this;
  for (MenuScreenBase* screen : gameObject().GetComponentsInChildren<MenuScreenBase>(true)) {
    AddScreen(screen->ClassName(), *screen);
  }
}

}  // namespace ZandrelSDKSlim
