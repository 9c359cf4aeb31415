// Names of the gesture types, as templates files and reports spell them.
#include "game/gestures/GestureType.h"

namespace ZR::Game::Data {

// Translates gesture types to names and back. FromName compares against Name for each member of
// All, so a new type must be added to both the switch and All before it can be found; the asset's
// EnumNames table is separate.
std::string_view GestureType::Name(eType type) {
  switch (type) {
    case eType::None:
      return "None";
    case eType::Universal:
      return "Universal";
    case eType::LineH:
      return "LineH";
    case eType::LineV:
      return "LineV";
    case eType::Circle:
      return "Circle";
    case eType::Square:
      return "Square";
    case eType::V_Down:
      return "V_Down";
    case eType::V_Up:
      return "V_Up";
    case eType::Z:
      return "Z";
    case eType::N:
      return "N";
    case eType::Bolt:
      return "Bolt";
    case eType::Loop:
      return "Loop";
    case eType::Triangle:
      return "Triangle";
    case eType::Right:
      return "Right";
    case eType::Left:
      return "Left";
    case eType::W:
      return "W";
  }
  return {};
}

// The match is case-sensitive: "V_Down" is found, "v_down" gives nullopt.
std::optional<GestureType::eType> GestureType::FromName(std::string_view name) {
  for (eType type : All) {
    if (Name(type) == name) return type;
  }
  return std::nullopt;
}

}  // namespace ZR::Game::Data
