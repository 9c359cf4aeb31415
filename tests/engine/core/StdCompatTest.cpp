// The stand-ins for an older standard library's missing pieces must give the library's own
// answers: the same text as std::to_chars for every kind of number, the same bits as bit_cast.
#include "engine/core/StdCompat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Engine::compat::detail::ShortestToChars;

// Prints the same number through two routes and compares the texts, then checks the bits of a
// value reinterpreted as an integer. Library fills a local buffer with std::to_chars, StandIn does
// the same with ShortestToChars, and both hand back a string, so one comparison covers the
// characters and the length together. Both are templates, so a float is formatted as a float and
// is not widened to double first.
template <class F>
std::string Library(F value, bool scientific) {
  char text[64];
  const auto result =
      scientific ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                 : std::to_chars(text, text + sizeof text, value);
  // Neither route is relied on to write a terminator, so the string ends at the returned pointer.
  return std::string(text, result.ptr);
}

template <class F>
std::string StandIn(F value, bool scientific) {
  char text[64];
  const auto result = ShortestToChars(text, text + sizeof text, value, scientific);
  // EXPECT is used because gtest's ASSERT macros return without a value, which a function
  // returning a string does not allow.
  EXPECT_EQ(result.ec, std::errc{});
  return std::string(text, result.ptr);
}

TEST(StdCompatTest, ShortestTextMatchesTheLibraryForFloatsAndDoubles) {
  // The list includes both zeros, the smallest subnormal double (5e-324), the largest finite one,
  // and magnitudes on both sides of the switch between fixed and exponent notation.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           3.0,
                           0.8,
                           -0.8,
                           0.1,
                           1.0 / 3,
                           2.0 / 3,
                           100.0,
                           1234.5,
                           1e7,
                           1e15,
                           1e16,
                           1e21,
                           1e22,
                           123456789,
                           1e-5,
                           1.5e-7,
                           0.001,
                           12345e-10,
                           5e-324,
                           1.7976931348623157e308,
                           4.35,
                           0.3,
                           9.5367431640625e-07,
                           33554432.0};
  for (const double v : values) {
    for (const bool scientific : {false, true}) {
      SCOPED_TRACE(Library(v, false) + (scientific ? " scientific" : ""));
      EXPECT_EQ(StandIn(v, scientific), Library(v, scientific));
      // A float needs fewer digits to be told apart from its neighbours: 0.1f prints as 0.1, while
      // its exact value taken as a double would need many more.
      const float f = static_cast<float>(v);
      EXPECT_EQ(StandIn(f, scientific), Library(f, scientific));
    }
  }
  EXPECT_EQ(StandIn(std::numeric_limits<double>::infinity(), false), "inf");
  EXPECT_EQ(StandIn(-std::numeric_limits<float>::infinity(), false), "-inf");
  EXPECT_EQ(StandIn(std::nan(""), false), "nan");
}

TEST(StdCompatTest, ATooSmallBufferIsRefusedUntouched) {
  char text[3] = {'x', 'x', 'x'};
  // 0.125 takes five characters and the buffer has three; the x filling would reveal a partial
  // write.
  const auto result = ShortestToChars(text, text + sizeof text, 0.125, false);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(std::string(text, 3), "xxx");
}

TEST(StdCompatTest, BitCastGivesTheBits) {
  // 1.0f has a biased exponent of 127 above 23 zero mantissa bits, and 127 << 23 is 0x3f800000. A
  // conversion by value would give 1.
  EXPECT_EQ(Engine::compat::BitCast<uint32_t>(1.0f), 0x3f800000u);
  EXPECT_EQ(Engine::compat::BitCast<uint32_t>(-0.0f), 0x80000000u);
}

}  // namespace
