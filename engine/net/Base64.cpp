// Base64 decoding.
#include "engine/net/Base64.h"

#include <array>

namespace Engine {
namespace {

// Packs every four characters into three bytes. A table built at compile time gives a character's
// 6-bit value, or -1 outside the alphabet; the decoder shifts these values into group and empties
// it at the fourth. "TWFu" has the values 19, 22, 5 and 46, which make 0x4D616E, the bytes of
// "Man".
constexpr std::array<int, 256> kValues = [] {
  std::array<int, 256> values{};
  values.fill(-1);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = i;
  return values;
}();

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view i_Text) {
  std::string out;
  out.reserve(i_Text.size() / 4 * 3);
  unsigned int group = 0;
  int count = 0;
  int padding = 0;
  for (const char c : i_Text) {
    if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
    if (c == '=') {
      // Padding only ends a group, after at least two characters of it.
      if (count < 2) return std::nullopt;
      ++padding;
      group <<= 6;
      if (++count == 4) {
        out.push_back(static_cast<char>((group >> 16) & 0xFF));
        // "TWE=" gives the two bytes "Ma", "TQ==" only "M".
        if (padding == 1) out.push_back(static_cast<char>((group >> 8) & 0xFF));
        // padding keeps its count, so a further group is refused.
        group = 0;
        count = 0;
      }
      continue;
    }
    if (padding > 0) return std::nullopt;  // characters after the padding
    const int value = kValues[static_cast<unsigned char>(c)];
    if (value < 0) return std::nullopt;
    group = (group << 6) | static_cast<unsigned int>(value);
    if (++count == 4) {
      out.push_back(static_cast<char>((group >> 16) & 0xFF));
      out.push_back(static_cast<char>((group >> 8) & 0xFF));
      out.push_back(static_cast<char>(group & 0xFF));
      group = 0;
      count = 0;
    }
  }
  // Refuses unpadded endings such as "TWE"; empty text passes and gives an empty string.
  if (count != 0) return std::nullopt;
  return out;
}

}  // namespace Engine
