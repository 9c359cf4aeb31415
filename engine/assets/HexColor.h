// Colours written as "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case), as designers copy them
// from paint programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

class HexColor final {
 public:
  HexColor() = delete;

  // The colour, each channel the byte divided by 255; empty when text is not of either form.
  static std::optional<Color> Parse(std::string_view text);

  // "#RRGGBB" (opaque) or "#RRGGBBAA", when every channel is exactly a byte over 255 so that
  // Parse gives the same colour back; empty otherwise.
  static std::optional<std::string> Format(const Color& color);
};

}  // namespace Engine
