// Caption layout on the baked fonts: wrapping to the rectangle, the nine alignments, line breaks,
// and UTF-8 decoding that never lets malformed bytes through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/FontAtlas.h"
#include "frontend/TextLayout.h"

namespace {

using Engine::Rect;
using Engine::TextAnchor;
using Frontend::FontAtlas;
using Frontend::LayoutText;
using Frontend::TextStyle;

// Loads one font atlas for the whole suite and judges layout by the numbers it returns: lines,
// glyphs and bounds. Each call to the Layout helper fills a fresh mesh that is then dropped, so no
// geometry carries over between checks. The atlas is shared and read-only, and a failed load stops
// each test in SetUp with the stored reason. The decoding cases use no glyphs, yet they sit behind
// the same font check.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    s_Font = FontAtlas::Load(FontAtlas::SystemFolder() + "/DejaVuSans-Bold.ttf", error);
    s_Error = error;
  }
  // A fatal failure here keeps the test body from running, so the bodies can dereference s_Font
  // without checking it.
  void SetUp() override { ASSERT_TRUE(s_Font) << s_Error; }

  static Frontend::TextLayoutResult Layout(const std::string& text, TextAnchor alignment, Rect area,
                                           float size = 40.0f) {
    Engine::UIMesh mesh;
    TextStyle style;
    style.fontSize = size;
    style.alignment = alignment;
    return LayoutText(*s_Font, text, style, area, mesh);
  }

  static inline std::shared_ptr<const FontAtlas> s_Font;
  static inline std::string s_Error;
};

TEST_F(TextLayoutTest, TheAtlasHoldsThePrintableCharactersAndFallsBackToAQuestionMark) {
  // The range starts after the space (0x20), which has no visible glyph and is checked separately
  // for its advance.
  for (char32_t c = 0x21; c <= 0x7E; ++c) {
    EXPECT_TRUE(s_Font->Has(c)) << static_cast<char>(c);
    EXPECT_TRUE(s_Font->Glyph(c).visible);
  }
  EXPECT_TRUE(s_Font->Has(U'é'));
  EXPECT_FALSE(s_Font->Glyph(U' ').visible);
  EXPECT_GT(s_Font->Glyph(U' ').advance, 0.0f);
  const Frontend::FontGlyph& missing = s_Font->Glyph(0x4E2D);  // a CJK ideograph
  // The left texture coordinate stands in for the glyph's identity: equal u0 means the lookup
  // returned the question mark's place in the atlas.
  EXPECT_EQ(missing.u0, s_Font->Glyph(U'?').u0);
  EXPECT_LT(s_Font->Kerning(U'A', U'V'), 0.0f) << "A and V tuck together";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsRectangle) {
  const Rect area{0.0f, 0.0f, 600.0f, 300.0f};
  // The anchor's number encodes a grid: the remainder by 3 is the column (left, centre, right) and
  // the quotient is the row (top, middle, bottom). Anchor 5 gives 2 and 1, so right and middle.
  // Reordering the enum would break both switches.
  for (int a = 0; a < 9; ++a) {
    const auto alignment = static_cast<TextAnchor>(a);
    const Frontend::TextLayoutResult r = Layout("Hello", alignment, area);
    ASSERT_EQ(r.glyphs, 5);
    const float leftGap = r.bounds.xMin() - area.xMin();
    const float rightGap = area.xMax() - r.bounds.xMax();
    const float bottomGap = r.bounds.yMin() - area.yMin();
    const float topGap = area.yMax() - r.bounds.yMax();
    switch (a % 3) {
      case 0:
        EXPECT_LT(leftGap, 8.0f) << a;
        break;
      case 1:
        EXPECT_NEAR(leftGap, rightGap, 6.0f) << a;
        break;
      case 2:
        EXPECT_LT(rightGap, 8.0f) << a;
        break;
    }
    switch (a / 3) {
      case 0:
        EXPECT_LT(topGap, 14.0f) << a;
        break;
      case 1:
        EXPECT_NEAR(topGap, bottomGap, 14.0f) << a;
        break;
      case 2:
        EXPECT_LT(bottomGap, 14.0f) << a;
        break;
    }
  }
}

TEST_F(TextLayoutTest, LinesWrapAtSpacesAndBreakAtNewlines) {
  const Rect wide{0.0f, 0.0f, 2000.0f, 100.0f};
  const Rect narrow{0.0f, 0.0f, 260.0f, 100.0f};
  EXPECT_EQ(Layout("TAP TO START", TextAnchor::UpperLeft, wide).lines, 1);
  const Frontend::TextLayoutResult wrapped = Layout("TAP TO START", TextAnchor::UpperLeft, narrow);
  EXPECT_GE(wrapped.lines, 2);
  EXPECT_LE(wrapped.bounds.width, narrow.width + 1.0f) << "wrapped lines fit the width";
  EXPECT_EQ(wrapped.glyphs, 10) << "spaces are not drawn, letters are not lost";
  // The empty line between the two adjacent newlines counts, which makes four lines from three
  // words.
  EXPECT_EQ(Layout("ONE\nTWO\n\nFOUR", TextAnchor::UpperLeft, wide).lines, 4);
  // A word wider than the rectangle is cut between letters rather than sticking out.
  const Frontend::TextLayoutResult cut =
      Layout("WWWWWWWWWWWW", TextAnchor::UpperLeft, {0.0f, 0.0f, 120.0f, 100.0f});
  EXPECT_GE(cut.lines, 3);
  EXPECT_LE(cut.bounds.width, 121.0f);
  EXPECT_EQ(cut.glyphs, 12);
  // Twice the size is twice as wide.
  const float w1 = Layout("Score", TextAnchor::UpperLeft, wide, 30.0f).bounds.width;
  const float w2 = Layout("Score", TextAnchor::UpperLeft, wide, 60.0f).bounds.width;
  // Doubling is checked within two units rather than exactly.
  EXPECT_NEAR(w2, 2.0f * w1, 2.0f);
}

TEST_F(TextLayoutTest, Utf8DecodesAndMalformedBytesBecomeReplacementCharacters) {
  // Bad bytes are replaced one at a time and decoding resumes at the next byte. C0 AF therefore
  // gives two replacements and ED A0 80 gives three, while the bracket after a lone C3 survives as
  // itself.
  const struct {
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"Niveau 3", U"Niveau 3"},
      {"caf\xC3\xA9 \xE2\x80\x94 \xE2\x98\x85", U"café — ★"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xC3", U"a\uFFFD"},                    // cut short at the end
      {"\xC3(", U"\uFFFD("},                    // continuation missing
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
      {"\xFF", U"\uFFFD"},
  };
  for (const auto& c : cases) {
    const std::vector<char32_t> decoded = Frontend::DecodeUtf8(c.bytes);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.bytes;
  }
}

}  // namespace
