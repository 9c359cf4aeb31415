// Parsing and writing hexadecimal colours.
#include "engine/assets/HexColor.h"

#include <cmath>

namespace Engine {
namespace {

float Channel(int byte) { return static_cast<float>(byte) / 255.0f; }

// The byte whose channel value is exactly value, or -1.
int ExactByte(float value) {
  if (!(value >= 0.0f && value <= 1.0f)) return -1;
  const int byte = static_cast<int>(std::lround(value * 255.0f));
  return Channel(byte) == value ? byte : -1;
}

}  // namespace

std::optional<Color> HexColor::Parse(std::string_view text) { return Color::FromHex(text); }

std::optional<std::string> HexColor::Format(const Color& color) {
  for (float channel : {color.r, color.g, color.b, color.a}) {
    if (ExactByte(channel) < 0) return std::nullopt;
  }
  // Opaque colours keep the short form.
  return color.ToHex(ExactByte(color.a) != 255);
}

}  // namespace Engine
