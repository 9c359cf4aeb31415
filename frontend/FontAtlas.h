// A font baked once into a signed-distance atlas: every glyph the game's texts use (printable
// ASCII, Latin-1 and a few symbols) as distances to its outline, so one bake draws crisp at any
// size. Metrics are in the bake's pixels (one em = bakeSize()); a glyph the font lacks is drawn as
// '?'.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Frontend {

struct FontGlyph {
  // The quad around the pen position on the baseline, y up.
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  // Its place in the atlas, as fractions; v grows down the atlas rows.
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  float advance = 0.0f;
  bool visible = false;  // false for spaces
};

class FontAtlas {
 public:
  static constexpr float kBakeSize = 48.0f;

  // Bakes the TrueType file (cached per path for the process: a second load is free). Null with
  // the reason in `error` when the file is missing or not a font.
  static std::shared_ptr<const FontAtlas> Load(const std::string& path, std::string& error);

  // The folder of the system's DejaVu fonts (the front end's default).
  static std::string SystemFolder();

  float bakeSize() const { return kBakeSize; }
  float ascent() const { return m_Ascent; }    // above the baseline, positive
  float descent() const { return m_Descent; }  // below the baseline, negative
  float lineGap() const { return m_LineGap; }
  float lineHeight() const { return m_Ascent - m_Descent + m_LineGap; }

  const FontGlyph& Glyph(char32_t codepoint) const;
  bool Has(char32_t codepoint) const { return m_Glyphs.contains(codepoint); }
  // The extra advance between two characters (kerning), bake pixels.
  float Kerning(char32_t left, char32_t right) const;

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  // One byte per texel: 128 on the outline, more inside.
  const std::vector<uint8_t>& pixels() const { return m_Pixels; }

 private:
  bool Bake(const std::vector<unsigned char>& file, std::string& error);

  float m_Ascent = 0.0f;
  float m_Descent = 0.0f;
  float m_LineGap = 0.0f;
  int m_Width = 0;
  int m_Height = 0;
  std::vector<uint8_t> m_Pixels;
  std::unordered_map<char32_t, FontGlyph> m_Glyphs;
  std::unordered_map<uint32_t, float> m_Kerning;  // left << 16 | right, both below 0x10000
  FontGlyph m_Fallback;
};

}  // namespace Frontend
