// Composite formatting of captions and counters: "{0}", "{1}", "{0:D2}", "{0}h:{1:D2}m", "{0:00}"
// and friends, with the rules players' text has always followed on the engines users know
// (invariant culture: '.' for decimals, ',' for groups; halves rounded away from zero).
//   items      {index[,alignment][:format]}; "{{" and "}}" are literal braces
//   standard   D[n] (integers: at least n digits), F[n] (n decimals, default 2), N[n] (grouped,
//              default 2 decimals), G or R (the shortest text that reads back the same value)
//   custom     0 (digit or zero), # (digit if any), . (decimal point), , (groups, or /1000 before
//              the point), % (x100), 'quoted' and \escaped literals, ; between positive,
//              negative and zero sections
// Game text never throws: an item naming a missing argument or left unclosed is written out as
// it stands, so a wrong caption shows its placeholder instead of crashing the screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class TextFormat {
 public:
  // One value to format; converts implicitly from numbers, booleans, characters and strings.
  class Argument {
   public:
    enum class Kind { Integer, Float, Double, Bool, String };

    Argument(int v) : Argument(static_cast<long long>(v)) {}   // NOLINT: implicit by design
    Argument(long v) : Argument(static_cast<long long>(v)) {}  // NOLINT
    Argument(long long v)                                      // NOLINT
        : m_Kind(Kind::Integer),
          m_Negative(v < 0),
          m_Magnitude(v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                            : static_cast<unsigned long long>(v)) {}
    Argument(unsigned v) : Argument(static_cast<unsigned long long>(v)) {}       // NOLINT
    Argument(unsigned long v) : Argument(static_cast<unsigned long long>(v)) {}  // NOLINT
    Argument(unsigned long long v) : m_Kind(Kind::Integer), m_Magnitude(v) {}    // NOLINT
    Argument(float v) : m_Kind(Kind::Float), m_Real(v) {}                        // NOLINT
    Argument(double v) : m_Kind(Kind::Double), m_Real(v) {}                      // NOLINT
    Argument(bool v) : m_Kind(Kind::Bool), m_Magnitude(v ? 1 : 0) {}             // NOLINT
    Argument(char c) : m_Kind(Kind::String), m_Text(1, c) {}                     // NOLINT
    Argument(const char* s) : m_Kind(Kind::String), m_Text(s ? s : "") {}        // NOLINT
    Argument(std::string s) : m_Kind(Kind::String), m_Text(std::move(s)) {}      // NOLINT
    Argument(std::string_view s) : m_Kind(Kind::String), m_Text(s) {}            // NOLINT

    Kind kind() const { return m_Kind; }
    bool negative() const { return m_Negative; }
    unsigned long long magnitude() const { return m_Magnitude; }
    double real() const { return m_Real; }
    const std::string& text() const { return m_Text; }

   private:
    Kind m_Kind;
    bool m_Negative = false;
    unsigned long long m_Magnitude = 0;
    double m_Real = 0.0;
    std::string m_Text;
  };

  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    const std::array<Argument, sizeof...(Args)> list{Argument(args)...};
    return FormatList(format, list);
  }
  static std::string FormatList(std::string_view format, std::span<const Argument> args);

  // One value with one format ("00", "D2", "F1", ...); an empty format gives the default text.
  static std::string FormatNumber(const Argument& value, std::string_view format);
};

}  // namespace Engine
