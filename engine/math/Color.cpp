// Colour conversion to and from the hex notation used in assets and logs.
#include "engine/math/Color.h"

#include <cmath>

namespace Engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Channel 0..1 to 0..255; NaN counts as 0 so a broken colour still prints.
int ToByte(float channel) {
  // The negated test is what catches NaN, which fails every comparison; `channel <= 0.0f` would
  // let it reach lround.
  if (!(channel > 0.0f)) return 0;
  if (channel >= 1.0f) return 255;
  // Halves round away from zero: 0.5 gives 127.5, then 128, written as "80".
  return static_cast<int>(std::lround(channel * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  // Checking the length first keeps text[0] and the digit reads below in range, even for empty
  // text.
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts at 1 and stays so when only three pairs are given.
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, so about 0.502, which ToHex turns back into "80".
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool includeAlpha) const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  const float channels[4] = {r, g, b, a};
  for (int i = 0; i < (includeAlpha ? 4 : 3); ++i) {
    const int byte = ToByte(channels[i]);
    out += kDigits[byte / 16];
    out += kDigits[byte % 16];
  }
  return out;
}

}  // namespace Engine
