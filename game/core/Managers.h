// The game's managers root: the framework's, nothing added.
#pragma once

#include "game/core/ManagersBase.h"

namespace ZandrelSDKSlim {

class Managers final : public ManagersBase {
 public:
  static constexpr const char* kTypeName = "ZandrelSDKSlim.Managers";
};

}  // namespace ZandrelSDKSlim
