// Parsing and writing hexadecimal colours.
#include "engine/assets/HexColor.h"

#include <cmath>

namespace Engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

float Channel(int byte) { return static_cast<float>(byte) / 255.0f; }

// The byte whose channel value is exactly value, or -1.
int ExactByte(float value) {
  if (!(value >= 0.0f && value <= 1.0f)) return -1;
  const int byte = static_cast<int>(std::lround(value * 255.0f));
  return Channel(byte) == value ? byte : -1;
}

}  // namespace

std::optional<Color> HexColor::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = Channel(high * 16 + low);
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<std::string> HexColor::Format(const Color& color) {
  const int bytes[4] = {ExactByte(color.r), ExactByte(color.g), ExactByte(color.b),
                        ExactByte(color.a)};
  static constexpr char k_Digits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (int i = 0; i < 4; ++i) {
    if (bytes[i] < 0) return std::nullopt;
    if (i == 3 && bytes[i] == 255) break;  // opaque colours keep the short form
    text += k_Digits[bytes[i] / 16];
    text += k_Digits[bytes[i] % 16];
  }
  return text;
}

}  // namespace Engine
