// The gesture type enumeration shared by the whole game. It is declared here, apart from the
// catalogue entry, so that anything naming a gesture (mini-games, events, tools) can include it
// alone; the catalogue entry re-exports it as GestureData::eType.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ZR::Game::Data {

struct GestureType {
  enum class eType : int32_t {
    None = 999,     // no gesture (a rejected stroke, no previous sign); not -1
    Universal = 0,  // a wildcard the running and climbing mini-games accept for any sign
    LineH = 1,
    LineV = 2,
    Circle = 3,
    Square = 4,
    V_Down = 5,
    V_Up = 6,
    Z = 7,
    N = 8,
    Bolt = 9,
    Loop = 10,
    Triangle = 11,
    Right = 12,
    Left = 13,
    W = 14,
  };

  // Every member, None first, then in value order.
  static constexpr std::array<eType, 16> All{
      eType::None,     eType::Universal, eType::LineH, eType::LineV, eType::Circle, eType::Square,
      eType::V_Down,   eType::V_Up,      eType::Z,     eType::N,     eType::Bolt,   eType::Loop,
      eType::Triangle, eType::Right,     eType::Left,  eType::W};

  // The member's name ("V_Down"); empty for a value that is no member.
  static std::string_view Name(eType type);
  // The member with that exact name.
  static std::optional<eType> FromName(std::string_view name);
};

}  // namespace ZR::Game::Data
