// Whose character a contestant is: the player's or a computer opponent's.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

namespace ZR::Game::Characters {

enum class eCharacterType : int32_t { Enemy = 0, Player = 1 };

}  // namespace ZR::Game::Characters

template <>
struct ZandrelSDKSlim::EnumNames<ZR::Game::Characters::eCharacterType> {
  static constexpr std::array kMembers{
      GG_ENUM_MEMBER(ZR::Game::Characters::eCharacterType, Enemy),
      GG_ENUM_MEMBER(ZR::Game::Characters::eCharacterType, Player)};
};
