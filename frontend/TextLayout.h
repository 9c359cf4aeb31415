// Places a text's glyphs in its rectangle: UTF-8 decoded, lines broken at '\n' and wrapped at
// spaces to the rectangle's width (a word wider than the line is cut between letters), each line
// aligned left, centred or right, the block aligned to the top, middle or bottom. Text that does
// not fit vertically runs over the rectangle rather than vanishing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMesh.h"

namespace Frontend {

class FontAtlas;

struct TextStyle {
  float fontSize = 14.0f;  // one em, in the rectangle's units
  Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
  Engine::Color color = Engine::Color::white();
  bool italic = false;
  float lineSpacing = 1.0f;
};

struct TextLayoutResult {
  int lines = 0;
  int glyphs = 0;         // visible glyphs placed
  Engine::Rect bounds{};  // of the placed glyph quads
};

// Appends one quad per visible glyph to the mesh.
TextLayoutResult LayoutText(const FontAtlas& font, std::string_view utf8, const TextStyle& style,
                            const Engine::Rect& area, Engine::UIMesh& mesh);

// The code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace Frontend
