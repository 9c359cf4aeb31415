// The few C++20 library pieces an older standard library lacks (the browser build's libc++ has no
// std::bit_cast and no floating-point std::to_chars): where the library has them these are the
// library's own, elsewhere equivalents that give the same bits and the same text.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#if __has_include(<bit>)
#include <bit>
#endif

namespace Engine::compat {

template <class To, class From>
To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                std::is_trivially_copyable_v<To>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

namespace detail {

// The shortest significant digits (no sign, no point) that read back as `value`, finite and
// positive, and the power of ten of the first one.
template <class F>
std::string ShortestDigits(F value, int& o_Exponent) {
  constexpr int kMaxDigits = std::is_same_v<F, float> ? 9 : 17;
  char text[64];
  for (int digits = 1;; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    const F back = std::is_same_v<F, float> ? static_cast<F>(std::strtof(text, nullptr))
                                            : static_cast<F>(std::strtod(text, nullptr));
    if (back == value || digits == kMaxDigits) break;
  }
  const char* e = std::strchr(text, 'e');
  o_Exponent = std::atoi(e + 1);
  std::string out;
  for (const char* c = text; c != e; ++c) {
    if (*c >= '0' && *c <= '9') out.push_back(*c);
  }
  while (out.size() > 1 && out.back() == '0') out.pop_back();
  return out;
}

inline std::string Scientific(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  return out + tail;
}

// The plain form of the digits; a whole number is written out exactly, as the library does when
// padding the digits with zeros would give text of the same length.
template <class F>
std::string Fixed(const std::string& digits, int exponent, F value) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  if (exponent + 1 >= count) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
  }
  return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<size_t>(exponent + 1));
}

template <class F>
std::to_chars_result ShortestToChars(char* first, char* last, F value, bool scientificOnly) {
  std::string text;
  if (value != value) {
    text = "nan";
  } else if (value == static_cast<F>(0)) {
    text = std::signbit(value) ? "-0" : "0";
    if (scientificOnly) text += "e+00";
  } else {
    const bool negative = value < 0;
    int exponent = 0;
    if (negative ? -value > std::numeric_limits<F>::max() : value > std::numeric_limits<F>::max()) {
      text = "inf";
    } else {
      const std::string digits = ShortestDigits(negative ? -value : value, exponent);
      const std::string sci = Scientific(digits, exponent);
      const std::string fixed = Fixed(digits, exponent, negative ? -value : value);
      // Without a format the shorter form wins, the plain one on a tie.
      text = scientificOnly || sci.size() < fixed.size() ? sci : fixed;
    }
    if (negative) text.insert(text.begin(), '-');
  }
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

}  // namespace detail

// std::to_chars(first, last, value): the shortest text that reads back as the same number.
template <class N>
std::to_chars_result ToChars(char* first, char* last, N value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<N>) {
    return detail::ShortestToChars(first, last, value, false);
  } else
#endif
  {
    return std::to_chars(first, last, value);
  }
}

// std::to_chars(first, last, value, std::chars_format::scientific).
template <class F>
std::to_chars_result ToCharsScientific(char* first, char* last, F value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::scientific);
#else
  return detail::ShortestToChars(first, last, value, true);
#endif
}

}  // namespace Engine::compat
