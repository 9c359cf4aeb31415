// Formatting table: the placeholders, standard and custom formats captions and counters use,
// rounding on exact decimals, and malformed items left visible instead of failing.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextFormat.h"

namespace {

using Engine::TextFormat;

TEST(TextFormatTest, CompositeFormats) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {TextFormat::Format("{0}", 5), "5"},
      {TextFormat::Format("Level {0}", 12), "Level 12"},
      {TextFormat::Format("{1} of {0}", 5, "two"), "two of 5"},
      {TextFormat::Format("{0:D2}", 5), "05"},
      {TextFormat::Format("{0:D2}", 123), "123"},
      {TextFormat::Format("{0:D2}", -5), "-05"},
      {TextFormat::Format("{0:D2}h:{1:D2}m", 5, 7), "05h:07m"},
      {TextFormat::Format("{0:D2}m:{1:D2}s", 10, 0), "10m:00s"},
      {TextFormat::Format("{0}h:{1:D2}m", 1, 2), "1h:02m"},
      {TextFormat::Format("{0}s", 45), "45s"},
      {TextFormat::Format("{0:00}", 7), "07"},
      {TextFormat::Format("{0}/{1}", 2, 5), "2/5"},
      {TextFormat::Format("{0}{0}", 3), "33"},
      {TextFormat::Format("{{{0}}}", 1), "{1}"},
      {TextFormat::Format("[{0,4}]", 7), "[   7]"},
      {TextFormat::Format("[{0,-4}]", 7), "[7   ]"},
      {TextFormat::Format("{0}", true), "True"},
      {TextFormat::Format("{0}", 'x'), "x"},
      {TextFormat::Format("{0}", std::string("name")), "name"},
      {TextFormat::Format("{0}", -9223372036854775807LL - 1), "-9223372036854775808"},
      {TextFormat::Format("{0}", 18446744073709551615ULL), "18446744073709551615"},
      {TextFormat::Format("no items"), "no items"},
      // Mistakes in a caption stay visible rather than failing the screen.
      {TextFormat::Format("{1}", 5), "{1}"},
      {TextFormat::Format("{0", 5), "{0"},
      {TextFormat::Format("{x} {0}", 5), "{x} 5"},
      {TextFormat::Format("{0,z}", 5), "{0,z}"},
      {TextFormat::Format("a}b", 5), "a}b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormatTest, NumberFormats) {
  struct Case {
    TextFormat::Argument value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      // the "00" custom format: at least two digits
      {7, "00", "07"},
      {0, "00", "00"},
      {123, "00", "123"},
      {-7, "00", "-07"},
      {5, "0#", "05"},
      {1234567, "#,##0", "1,234,567"},
      {12, "#,##0", "12"},
      {1234567, "0,,", "1"},
      {1234.5678, "0.00", "1234.57"},
      {0.5, "#.##", ".5"},
      {12.5, ".00", "12.50"},
      {1.0, "0.##", "1"},
      {1.25, "0.0#", "1.25"},
      {1.2, "0.0#", "1.2"},
      // halves go away from zero, on the exact decimal value
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.00"},
      {-0.004, "0.00", "0.00"},
      {0.256, "0%", "26%"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      {5, "'#'0", "#5"},
      {5, "\\#0", "#5"},
      {3, "x0y", "x3y"},
      // standard formats
      {5, "D3", "005"},
      {2.0 / 3.0, "F2", "0.67"},
      {5, "F1", "5.0"},
      {2.5, "F0", "3"},
      {1234.5, "N1", "1,234.5"},
      {1234, "N0", "1,234"},
      {-1234567.891, "N", "-1,234,567.89"},
      {2.5, "D2", "2.5"},  // D is for integers; a real keeps its own text
      {42, "G", "42"},
      // default text of reals: the shortest that reads back, exponents at the usual thresholds
      {0.1f, "", "0.1"},
      {1.5, "", "1.5"},
      {100.0, "", "100"},
      {0.0001, "", "0.0001"},
      {1e-6, "", "1E-06"},
      {1e20, "", "1E+20"},
      {123456.0f, "", "123456"},
      {12345678.0f, "", "1.2345678E+07"},
      {-0.75f, "", "-0.75"},
      {1.0 / 0.0, "0.00", "\xE2\x88\x9E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextFormat::FormatNumber(c.value, c.format), c.expected)
        << "format '" << c.format << "'";
  }
}

}  // namespace
