// What the camera rig's root follows: the player's animated body, the lobby's camera point or the
// world's origin.
#pragma once

#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace ZR::Game::Cameras {

enum class eTargetType : int32_t { Player = 0, Lobby = 1, VectoZero = 2 };

}  // namespace ZR::Game::Cameras

GG_ENUM_NAMES(ZR::Game::Cameras::eTargetType, Player, Lobby, VectoZero);
