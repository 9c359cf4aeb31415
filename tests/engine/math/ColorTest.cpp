// Colour arithmetic, interpolation and the hex notation used by assets.
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::Color;

::testing::AssertionResult SameColor(std::optional<Color> actual, Color expected) {
  // The empty case has to be handled first, since the lines below dereference the optional.
  if (!actual) return ::testing::AssertionFailure() << "no colour parsed";
  // One step of a hex byte is 1/255, about 0.0039, so this tolerance absorbs float rounding but
  // still rejects a colour that is off by a single step.
  if (Color::ApproxEqual(*actual, expected, 1e-6f)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual->r << ", " << actual->g << ", " << actual->b << ", " << actual->a
         << ") instead of (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
         << expected.a << ")";
}

TEST(ColorTest, FromHexParsesBothLengthsInEitherCase) {
  struct Case {
    std::string text;
    Color expected;
  };
  // Six digits leave alpha at 1, eight set it from the last pair: "#80FF0040" has red 0x80 = 128
  // and alpha 0x40 = 64, each over 255.
  const std::vector<Case> cases = {
      {"#FF0000", Color::red()},
      {"#000000", Color::black()},
      {"#ffffff", Color::white()},
      {"#00000000", Color::clear()},
      {"#80FF0040", {128 / 255.0f, 1, 0, 64 / 255.0f}},
      {"#1a2B3c", {0x1a / 255.0f, 0x2b / 255.0f, 0x3c / 255.0f, 1}},
      {"#0000FFff", Color::blue()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameColor(Color::FromHex(c.text), c.expected)) << c.text;
  }
}

TEST(ColorTest, FromHexRejectsMalformedText) {
  // Besides wrong lengths and a missing '#', the list holds signs, spaces and "0x", which number
  // parsers such as strtol accept. Each digit therefore has to be checked by itself.
  for (const std::string text :
       {"", "#", "FF0000", "FF0000FF", "#FF000", "#FF00000", "#FF0000FFF", "#GG0000", "#FF 000",
        " #FF0000", "#FF0000 ", "#+F0000", "#-10000", "#0x0000", "##FF0000", "#FFFFFFFFFF"}) {
    EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
  }
}

TEST(ColorTest, ToHexRoundsClampsAndRoundTrips) {
  EXPECT_EQ(Color::red().ToHex(), "#FF0000FF");
  EXPECT_EQ(Color::red().ToHex(false), "#FF0000");
  // 0.5 * 255 = 127.5 rounds up to 128 = 0x80, where truncation would give 7F; 0.2 * 255 = 51 =
  // 0x33.
  EXPECT_EQ(Color(0.5f, 0.2f, 1.0f, 0.0f).ToHex(), "#8033FF00");
  // Channels are clamped to 0..1 before conversion, so -1 gives 00 and both 2 and 1.5 give FF.
  // 0.999 * 255 = 254.7 reaches FF by rounding.
  EXPECT_EQ(Color(-1.0f, 2.0f, 0.999f, 1.5f).ToHex(), "#00FFFFFF");
  for (const std::string text : {"#12345678", "#ABCDEF01", "#00FF7F80", "#FFFFFFFF"}) {
    const std::optional<Color> c = Color::FromHex(text);
    // A failed parse ends the test here, before the next line dereferences an empty optional.
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->ToHex(), text);
  }
}

TEST(ColorTest, ArithmeticActsOnEveryChannel) {
  const Color a{0.2f, 0.4f, 0.6f, 0.8f};
  const Color b{0.1f, 0.1f, 0.2f, 0.5f};
  // Sums are not clamped: alpha becomes 0.8 + 0.5 = 1.3 and has to stay above 1.
  EXPECT_TRUE(Color::ApproxEqual(a + b, {0.3f, 0.5f, 0.8f, 1.3f}));
  EXPECT_TRUE(Color::ApproxEqual(a - b, {0.1f, 0.3f, 0.4f, 0.3f}));
  EXPECT_TRUE(Color::ApproxEqual(a * b, {0.02f, 0.04f, 0.12f, 0.4f}));
  EXPECT_TRUE(Color::ApproxEqual(a * 0.5f, {0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_TRUE(Color::ApproxEqual(2.0f * a, {0.4f, 0.8f, 1.2f, 1.6f}));
  EXPECT_TRUE(Color::ApproxEqual(a / 2.0f, {0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(a.WithAlpha(0.25f), Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST(ColorTest, LerpClampsAndLerpUnclampedExtrapolates) {
  // Black with alpha 0 is zero in all four channels and white is one in all four, so the expected
  // value of each channel is simply t.
  const Color from = Color::black().WithAlpha(0);
  const Color to = Color::white();
  EXPECT_TRUE(Color::ApproxEqual(Color::Lerp(from, to, 0.25f), {0.25f, 0.25f, 0.25f, 0.25f}));
  // A clamped t has to give the end colour exactly, hence no tolerance.
  EXPECT_EQ(Color::Lerp(from, to, 4.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
  EXPECT_TRUE(Color::ApproxEqual(Color::LerpUnclamped(from, to, 1.5f), {1.5f, 1.5f, 1.5f, 1.5f}));
}

TEST(ColorTest, NamedColoursAreOpaqueExceptClear) {
  for (const Color c : {Color::white(), Color::black(), Color::red(), Color::green(), Color::blue(),
                        Color::yellow(), Color::cyan(), Color::magenta(), Color::gray()}) {
    EXPECT_EQ(c.a, 1.0f);
  }
  EXPECT_EQ(Color::clear().a, 0.0f);
  // Yellow is not the pure mix of full red and green: its green is 0xEB and its blue 0x04, so code
  // must not assume (1, 1, 0).
  EXPECT_EQ(Color::yellow().ToHex(false), "#FFEB04");
}

}  // namespace
