// Hexadecimal colours: the two accepted forms, what is refused, and exact round trips.
#include "engine/assets/HexColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace Engine {
namespace {

// Each pair of digits is a byte divided by 255, so 80 gives 128/255. Six digits mean alpha 1,
// which is why clear needs all eight.
TEST(HexColorTest, ParsesBothFormsInEitherCase) {
  EXPECT_EQ(HexColor::Parse("#000000"), Color::black());
  EXPECT_EQ(HexColor::Parse("#FFFFFF"), Color::white());
  EXPECT_EQ(HexColor::Parse("#ff8000"), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(HexColor::Parse("#Ff800040"), Color(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
  EXPECT_EQ(HexColor::Parse("#00000000"), Color::clear());
}

// Covers wrong digit counts, a missing or different prefix, spaces around the text, and a sign or
// inner space that a lenient number parser would let through.
TEST(HexColorTest, RefusesEverythingElse) {
  for (const char* text : {"", "#", "FFFFFF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "#GG0000",
                           "#FFFFFF ", " #FFFFFF", "#-12345", "#12 456", "0xFFFFFF", "#FFF"}) {
    EXPECT_FALSE(HexColor::Parse(text).has_value()) << '"' << text << '"';
  }
}

TEST(HexColorTest, EveryByteOfEveryChannelRoundTrips) {
  for (int byte = 0; byte < 256; ++byte) {
    for (int channel = 0; channel < 4; ++channel) {
      // The other three channels hold different values, so swapped channels would show.
      int bytes[4] = {0x12, 0x34, 0x56, 0x78};
      // With channel 3 and byte 255 the text is #123456FF, and Format must answer #123456.
      bytes[channel] = byte;
      char text[16];
      std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
      const auto color = HexColor::Parse(text);
      ASSERT_TRUE(color.has_value()) << text;
      // Opaque colours are written in the short form.
      const std::string expected = bytes[3] == 255 ? std::string(text, 7) : std::string(text);
      EXPECT_EQ(HexColor::Format(*color), expected) << text;
    }
  }
}

// 0.3 * 255 is 76.5 and 0.5 * 255 is 127.5, so neither is a whole byte. Values outside 0 to 1 and
// NaN are refused rather than clamped.
TEST(HexColorTest, ColoursBetweenBytesHaveNoHexadecimalForm) {
  for (const Color& color :
       {Color(0.3f, 0.0f, 0.0f), Color(0.0f, 0.0f, 0.0f, 0.5f), Color(1.5f, 0.0f, 0.0f),
        Color(-0.0001f, 0.0f, 0.0f), Color(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f)}) {
    EXPECT_FALSE(HexColor::Format(color).has_value()) << color.r << " " << color.a;
  }
}

}  // namespace
}  // namespace Engine
