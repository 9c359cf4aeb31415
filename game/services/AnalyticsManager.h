// The game's analytics manager: the framework's, nothing added.
#pragma once

#include "game/services/AnalyticsManagerBase.h"

namespace ZR::Game::Managers {

class AnalyticsManager final : public ZandrelSDKSlim::AnalyticsManagerBase {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.AnalyticsManager";
};

}  // namespace ZR::Game::Managers
