// The game's remote value holder: the framework's values, nothing changed.
#pragma once

#include "game/core/FirebaseRemoteConfigBase.h"

namespace ZR::Game::Managers {

class FirebaseRemoteConfig final : public ZandrelSDKSlim::FirebaseRemoteConfigBase {};

}  // namespace ZR::Game::Managers
