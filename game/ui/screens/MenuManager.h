// The game's menu manager: the framework's, with nothing added.
#pragma once

#include "game/ui/screens/MenuManagerBase.h"

namespace ZandrelSDKSlim {

class MenuManager final : public MenuManagerBase {
 public:
  static constexpr const char* kTypeName = "ZandrelSDKSlim.MenuManager";
};

}  // namespace ZandrelSDKSlim
