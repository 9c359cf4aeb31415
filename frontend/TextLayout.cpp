// Text layout in the font's bake pixels, scaled to the style's size at the end of each glyph.
#include "frontend/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "frontend/FontAtlas.h"

namespace Frontend {

namespace {

using Engine::TextAnchor;

// Turns UTF-8 text into glyph quads appended to a UI mesh. LayoutText decodes the text, splits it
// into paragraphs at newlines and hands each to Wrap, which measures in the font's bake pixels and
// adds finished lines to one shared list. The alignment then fixes the first baseline and each
// line's starting pen, and the widths and glyph boxes are scaled to the style's size there.
// Measuring and placing add up the same advances and kerning, so an aligned line lands where its
// measured width puts it.
struct Line {
  std::vector<char32_t> text;
  float width = 0.0f;  // bake pixels, trailing spaces left out
};

// Kerning counts only between neighbours inside [from, to), so a piece cut out of a word is
// measured as if it stood alone. An empty range gives 0.
float Advance(const FontAtlas& font, const std::vector<char32_t>& text, size_t from, size_t to) {
  float w = 0.0f;
  for (size_t i = from; i < to; ++i) {
    w += font.Glyph(text[i]).advance;
    if (i + 1 < to) w += font.Kerning(text[i], text[i + 1]);
  }
  return w;
}

// Spaces at the end may hang past the limit without forcing a break, and they do not shift a
// centred or right-aligned line.
float TrimmedWidth(const FontAtlas& font, const std::vector<char32_t>& text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == U' ') --end;
  return Advance(font, text, 0, end);
}

// Greedy wrapping of one paragraph to `limit` bake pixels (no limit when limit <= 0).
void Wrap(const FontAtlas& font, const std::vector<char32_t>& paragraph, float limit,
          std::vector<Line>& out) {
  Line line;
  size_t i = 0;
  while (i < paragraph.size()) {
    // The next word with the spaces before it.
    size_t end = i;
    while (end < paragraph.size() && paragraph[end] == U' ') ++end;
    while (end < paragraph.size() && paragraph[end] != U' ') ++end;
    // The word is tried on a copy, so the current line is unchanged if it does not fit. With a
    // limit of 100, a line of 70 and a space plus word of 40 make 110: the line closes at 70 and
    // the word is tried again on an empty one.
    std::vector<char32_t> candidate = line.text;
    candidate.insert(candidate.end(), paragraph.begin() + static_cast<std::ptrdiff_t>(i),
                     paragraph.begin() + static_cast<std::ptrdiff_t>(end));
    if (limit <= 0.0f || TrimmedWidth(font, candidate) <= limit) {
      line.text = std::move(candidate);
      i = end;
      continue;
    }
    if (!line.text.empty()) {
      line.width = TrimmedWidth(font, line.text);
      out.push_back(std::move(line));
      // A moved-from line has no dependable content, so a fresh one is assigned before it is
      // filled again.
      line = Line{};
      while (i < paragraph.size() && paragraph[i] == U' ') ++i;  // no spaces opening a line
      continue;
    }
    // A word wider than the line: as many letters as fit (at least one), the rest goes on.
    size_t fit = i + 1;
    while (fit < end && Advance(font, paragraph, i, fit + 1) <= limit) ++fit;
    // Taking one letter even when it is too wide keeps i moving; otherwise the loop would never
    // end. With letters 10 wide and a limit of 35, three are taken, since a fourth would reach 40.
    line.text.assign(paragraph.begin() + static_cast<std::ptrdiff_t>(i),
                     paragraph.begin() + static_cast<std::ptrdiff_t>(fit));
    line.width = TrimmedWidth(font, line.text);
    out.push_back(std::move(line));
    line = Line{};
    i = fit;
  }
  // Added even when empty, so a blank paragraph keeps its height and LayoutText has at least one
  // line to work with.
  line.width = TrimmedWidth(font, line.text);
  out.push_back(std::move(line));
}

// Column and Row rely on the enum running row by row from the upper left: value 5 gives column 2
// and row 1, the middle right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      // For E2 82 AC the lead byte leaves 2, the next byte makes 0x82 and the last makes 0x20AC.
      c = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are as malformed as broken sequences.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a good character right after a broken lead is still
      // read. C0 80 therefore gives two U+FFFD.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

TextLayoutResult LayoutText(const FontAtlas& font, std::string_view utf8, const TextStyle& style,
                            const Engine::Rect& area, Engine::UIMesh& mesh) {
  TextLayoutResult result;
  if (style.fontSize <= 0.0f || utf8.empty()) return result;
  const float scale = style.fontSize / font.bakeSize();
  // Wrapping happens before scaling, so the width is taken back to bake pixels: at a scale of 0.5,
  // 200 units allow 400. A width of zero or less turns wrapping off.
  const float limit = area.width / scale;

  std::vector<Line> lines;
  std::vector<char32_t> paragraph;
  for (char32_t c : DecodeUtf8(utf8)) {
    // Dropping the carriage return makes "\r\n" a single break.
    if (c == U'\r') continue;
    if (c == U'\n') {
      Wrap(font, paragraph, limit, lines);
      paragraph.clear();
      continue;
    }
    paragraph.push_back(c == U'\t' ? U' ' : c);
  }
  Wrap(font, paragraph, limit, lines);
  result.lines = static_cast<int>(lines.size());

  const float lineHeight = font.lineHeight() * style.lineSpacing * scale;
  const float ascent = font.ascent() * scale;
  const float descent = font.descent() * scale;
  // The block spans from the first line's ascent to the last line's descent.
  const float block = ascent - descent + lineHeight * static_cast<float>(lines.size() - 1);
  float top = area.yMax();
  if (Row(style.alignment) == 1) top = area.center().y + block * 0.5f;
  if (Row(style.alignment) == 2) top = area.yMin() + block;

  bool first = true;
  float baseline = top - ascent;
  for (const Line& line : lines) {
    if (!first) baseline -= lineHeight;
    first = false;
    const float width = line.width * scale;
    float pen = area.xMin();
    if (Column(style.alignment) == 1) pen = area.center().x - width * 0.5f;
    if (Column(style.alignment) == 2) pen = area.xMax() - width;
    for (size_t i = 0; i < line.text.size(); ++i) {
      const FontGlyph& g = font.Glyph(line.text[i]);
      if (g.visible) {
        const float x0 = pen + g.left * scale;
        const float x1 = pen + g.right * scale;
        const float y0 = baseline + g.bottom * scale;
        const float y1 = baseline + g.top * scale;
        // Italic: the glyph leans right in proportion to its height over the baseline.
        const float lean0 = style.italic ? (y0 - baseline) * 0.2f : 0.0f;
        // A top edge 10 above the baseline moves 2 to the right, and a bottom edge 3 below it
        // moves 0.6 to the left.
        const float lean1 = style.italic ? (y1 - baseline) * 0.2f : 0.0f;
        // The mesh may already hold vertices, so the indices count from its current end.
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({{x0 + lean0, y0}, {g.u0, g.v1}, style.color});
        mesh.vertices.push_back({{x1 + lean0, y0}, {g.u1, g.v1}, style.color});
        mesh.vertices.push_back({{x1 + lean1, y1}, {g.u1, g.v0}, style.color});
        mesh.vertices.push_back({{x0 + lean1, y1}, {g.u0, g.v0}, style.color});
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
        const Engine::Rect quad = Engine::Rect::MinMaxRect(x0, y0, x1, y1);
        // The first quad replaces the default rectangle; merging with that would stretch the
        // bounds to the origin.
        if (result.glyphs == 0) {
          result.bounds = quad;
        } else {
          result.bounds = Engine::Rect::MinMaxRect(std::min(result.bounds.xMin(), quad.xMin()),
                                                   std::min(result.bounds.yMin(), quad.yMin()),
                                                   std::max(result.bounds.xMax(), quad.xMax()),
                                                   std::max(result.bounds.yMax(), quad.yMax()));
        }
        ++result.glyphs;
      }
      pen += g.advance * scale;
      if (i + 1 < line.text.size()) pen += font.Kerning(line.text[i], line.text[i + 1]) * scale;
    }
  }
  return result;
}

}  // namespace Frontend
