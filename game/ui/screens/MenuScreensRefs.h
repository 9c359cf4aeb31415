// The register of screens: created before the screens' own start-up, it hands itself to the
// menu manager and files every screen below it (inactive ones too) under its class name; the
// first screen of a class keeps the name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/eExecutionOrder.h"

namespace ZandrelSDKSlim {

class MenuScreenBase;

class MenuScreensRefs final : public Engine::Component {
 public:
  static constexpr int kExecutionOrder = eExecutionOrder::MenuScreenRef;

  // Filled only by the editor command FillScreensList (the direct children's screens).
  std::vector<Engine::Ref<MenuScreenBase>> ScreensList;
  std::map<std::string, Engine::Ref<MenuScreenBase>> MenuScreenList;

  // Files the screen under the name unless the name is taken.
  void AddScreen(const std::string& i_Name, MenuScreenBase& i_Screen);
  // The live screen filed under the name, or null.
  MenuScreenBase* Find(const std::string& i_Name) const;
  // Every live registered screen, by name.
  std::vector<MenuScreenBase*> Screens() const;

  // The editor command: ScreensList from the screens on the direct children.
  void FillScreensList();

 protected:
  void Awake() override;
};

}  // namespace ZandrelSDKSlim
