// Standard Base64 (RFC 4648 alphabet, "=" padding) decoding of downloaded text. Line breaks and
// spaces between the characters are skipped; any other character outside the alphabet, a wrong
// padding or a cut-off group makes the text invalid.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::optional<std::string> DecodeBase64(std::string_view i_Text);

}  // namespace Engine
