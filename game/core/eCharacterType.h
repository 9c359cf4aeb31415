// Whose character a contestant is: the player's or a computer opponent's.
#pragma once

#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace ZR::Game::Characters {

enum class eCharacterType : int32_t { Enemy = 0, Player = 1 };

}  // namespace ZR::Game::Characters

template <>
struct Engine::EnumNames<ZR::Game::Characters::eCharacterType> {
  using E = ZR::Game::Characters::eCharacterType;
  static constexpr Engine::EnumName<E> Names[] = {{E::Enemy, "Enemy"}, {E::Player, "Player"}};
};
