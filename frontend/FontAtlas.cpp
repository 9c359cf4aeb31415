// Atlas baking with the single-header TrueType rasterizer's distance fields, packed in shelves.
#include "frontend/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace Frontend {

namespace {

constexpr int kPadding = 6;           // texels of distance field around each glyph
constexpr unsigned char kEdge = 128;  // the outline's value
constexpr int kAtlasWidth = 1024;

std::vector<char32_t> Repertoire() {
  std::vector<char32_t> out;
  for (char32_t c = 0x20; c <= 0x7E; ++c) out.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) out.push_back(c);
  // Dashes, quotes, ellipsis, bullet, euro, arrows, multiplication, check marks, stars, hearts.
  for (char32_t c :
       {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x2022, 0x20AC, 0x2190, 0x2191,
        0x2192, 0x2193, 0x00D7, 0x2713, 0x2717, 0x2605, 0x2606, 0x2665, 0x25B6, 0x25CF, 0xFFFD}) {
    out.push_back(c);
  }
  return out;
}

// Sizes the buffer by seeking to the end first. An empty file, or a failed tellg (-1), returns
// false before out is resized, and a short read fails the stream and so the final check.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), size);
  return static_cast<bool>(in);
}

}  // namespace

std::string FontAtlas::SystemFolder() { return GG_FONT_DIR; }

// The lock is held through reading and baking, so threads asking for the same path at once bake it
// a single time and share the result. Failures are not cached: a later call tries the file again.
// On success error is left untouched.
std::shared_ptr<const FontAtlas> FontAtlas::Load(const std::string& path, std::string& error) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const FontAtlas>> cache;
  std::lock_guard lock(mutex);
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::vector<unsigned char> file;
  if (!ReadFile(path, file)) {
    error = "font " + path + " cannot be read (install fonts-dejavu-core)";
    return nullptr;
  }
  auto atlas = std::make_shared<FontAtlas>();
  if (!atlas->Bake(file, error)) {
    error = "font " + path + ": " + error;
    return nullptr;
  }
  cache.emplace(path, atlas);
  return atlas;
}

// Measures and rasterizes the repertoire, packs the bitmaps, then copies them into the atlas. The
// font info points into file, which must stay alive throughout. A false return can leave the atlas
// partly filled; Load discards it.
bool FontAtlas::Bake(const std::vector<unsigned char>& file, std::string& error) {
  stbtt_fontinfo font;
  if (stbtt_InitFont(&font, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)) == 0) {
    error = "not a TrueType font";
    return false;
  }
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, kBakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  m_Ascent = static_cast<float>(ascent) * scale;
  m_Descent = static_cast<float>(descent) * scale;
  m_LineGap = static_cast<float>(gap) * scale;

  struct Baked {
    char32_t codepoint;
    unsigned char* bitmap;
    int w, h, xoff, yoff;
    FontGlyph glyph;
  };
  std::vector<Baked> baked;
  const std::vector<char32_t> repertoire = Repertoire();
  for (char32_t c : repertoire) {
    const int index = stbtt_FindGlyphIndex(&font, static_cast<int>(c));
    // Index 0 means the font has no such glyph; skipping it lets Glyph() answer with the fallback.
    // Space is kept regardless because text needs its advance.
    if (index == 0 && c != 0x20) continue;
    Baked b{c, nullptr, 0, 0, 0, 0, {}};
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&font, index, &advance, &lsb);
    b.glyph.advance = static_cast<float>(advance) * scale;
    // The field drops by 128 / 6, about 21.3, per texel outward, so it reaches 0 just at the
    // padding's outer edge. Glyphs with no outline, such as space, give a null bitmap and keep
    // only their advance.
    b.bitmap =
        stbtt_GetGlyphSDF(&font, scale, index, kPadding, kEdge,
                          static_cast<float>(kEdge) / kPadding, &b.w, &b.h, &b.xoff, &b.yoff);
    baked.push_back(b);
  }
  // Shelves, tallest glyphs first, so rows waste little height.
  std::vector<size_t> order(baked.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted instead of the glyphs, so place[i] still belongs to baked[i].
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return baked[a].h > baked[b].h; });
  std::vector<std::pair<int, int>> place(baked.size(), {0, 0});
  int x = 1, y = 1, shelf = 0;
  for (size_t i : order) {
    if (baked[i].bitmap == nullptr) continue;
    // One texel stays free around each glyph so filtering does not pick up a neighbour. A glyph 40
    // wide at x = 983 just fits (983 + 40 + 1 = 1024); at 984 it opens a new shelf.
    if (x + baked[i].w + 1 > kAtlasWidth) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    place[i] = {x, y};
    x += baked[i].w + 1;
    shelf = std::max(shelf, baked[i].h);
  }
  m_Width = kAtlasWidth;
  // Doubles to the first power of two that holds the last shelf and its margin: y = 200 with shelf
  // = 50 needs 251 and gets 256.
  m_Height = 1;
  while (m_Height < y + shelf + 1) m_Height *= 2;
  m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), 0);
  for (size_t i = 0; i < baked.size(); ++i) {
    Baked& b = baked[i];
    FontGlyph& g = b.glyph;
    if (b.bitmap != nullptr) {
      const auto [px, py] = place[i];
      for (int row = 0; row < b.h; ++row) {
        std::copy_n(b.bitmap + static_cast<size_t>(row) * static_cast<size_t>(b.w),
                    static_cast<size_t>(b.w),
                    m_Pixels.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<size_t>(py + row) * m_Width + px));
      }
      stbtt_FreeSDF(b.bitmap, nullptr);
      // The rasterizer's offsets run downward from the baseline, while these run upward, hence the
      // negation: yoff = -30 with h = 36 gives top 30 and bottom -6. The box includes the padding.
      g.left = static_cast<float>(b.xoff);
      g.right = static_cast<float>(b.xoff + b.w);
      g.top = static_cast<float>(-b.yoff);
      g.bottom = static_cast<float>(-b.yoff - b.h);
      g.u0 = static_cast<float>(px) / static_cast<float>(m_Width);
      g.u1 = static_cast<float>(px + b.w) / static_cast<float>(m_Width);
      g.v0 = static_cast<float>(py) / static_cast<float>(m_Height);
      g.v1 = static_cast<float>(py + b.h) / static_cast<float>(m_Height);
      g.visible = true;
    }
    // Glyphs without a bitmap are stored too, for their advance. A repeated code point keeps its
    // last placement.
    m_Glyphs[b.codepoint] = g;
  }
  if (auto it = m_Glyphs.find(U'?'); it != m_Glyphs.end()) m_Fallback = it->second;
  // Only non-zero pairs are stored, so a missing key means no kerning. The left character fills
  // the upper 16 bits: 'A' then 'V' is 0x00410056.
  for (char32_t a = 0x20; a <= 0x7E; ++a) {
    for (char32_t b = 0x20; b <= 0x7E; ++b) {
      const int k = stbtt_GetCodepointKernAdvance(&font, static_cast<int>(a), static_cast<int>(b));
      if (k != 0) m_Kerning[a << 16 | b] = static_cast<float>(k) * scale;
    }
  }
  if (m_Glyphs.size() < 95) {
    error = "the font lacks most printable characters";
    return false;
  }
  return true;
}

const FontGlyph& FontAtlas::Glyph(char32_t codepoint) const {
  const auto it = m_Glyphs.find(codepoint);
  return it != m_Glyphs.end() ? it->second : m_Fallback;
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  // Larger code points would spill out of their 16-bit half of the key and could match an
  // unrelated pair.
  if (left > 0xFFFF || right > 0xFFFF) return 0.0f;
  const auto it = m_Kerning.find(static_cast<uint32_t>(left) << 16 | static_cast<uint32_t>(right));
  return it != m_Kerning.end() ? it->second : 0.0f;
}

}  // namespace Frontend
