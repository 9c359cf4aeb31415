// The game's sound manager: the framework's, nothing added.
#pragma once

#include "game/core/SoundManagerBase.h"

namespace ZR::Game::Managers {

class SoundManager final : public ZandrelSDKSlim::SoundManagerV1::SoundManagerBase {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.SoundManager";
};

}  // namespace ZR::Game::Managers
