// Composite, standard and custom number formatting. Reals are rounded on their exact decimal
// expansion, so 0.125 with two decimals is 0.13 and 1.005 (really 1.00499...) is 1.00.
#include "engine/ui/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StdCompat.h"

namespace Engine {

namespace {

using Argument = TextFormat::Argument;

// A number split into decimal digits: |value| = integer.fraction.
struct Digits {
  bool negative = false;
  std::string integer;   // no leading zeros; empty for zero
  std::string fraction;  // exactly the requested number of decimals
  // Tests the digits left after rounding, not the value, so -0.001 at two decimals counts as zero
  // and loses its minus.
  bool IsZero() const {
    return integer.find_first_not_of('0') == std::string::npos &&
           fraction.find_first_not_of('0') == std::string::npos;
  }
};

// "007" becomes "7", and a string of zeros becomes empty. Code that wants a lone "0" for zero has
// to put it back itself.
void StripLeadingZeros(std::string& s) {
  const size_t first = s.find_first_not_of('0');
  s.erase(0, first == std::string::npos ? s.size() : first);
}

// Adds one unit in the last place of the digit string; returns whether it carried out of it.
bool Increment(std::string& digits) {
  // Walks from the last digit: "199" becomes "200" and stops at the 1. "999" becomes "000" and
  // returns true, leaving the caller to put the "1" in front.
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// An integer's digits, with a zero fraction of the requested length.
Digits IntegerDigits(const Argument& a, int decimals) {
  Digits d;
  d.negative = a.negative();
  // The sign is kept apart from an unsigned magnitude, so even the lowest 64-bit integer has its
  // digits written correctly.
  d.integer = std::to_string(a.magnitude());
  StripLeadingZeros(d.integer);
  d.fraction.assign(static_cast<size_t>(decimals), '0');
  return d;
}

Digits RealDigits(double value, int decimals) {
  Digits d;
  d.negative = std::signbit(value);
  // A double's binary fraction has at most 1074 digits, so this expansion is exact.
  std::vector<char> buffer(1500);
  // The largest double has 309 integer digits; with the point, 1074 decimals and the terminator
  // that is 1385 characters, which fits the buffer.
  const int n = std::snprintf(buffer.data(), buffer.size(), "%.1074f", std::fabs(value));
  const std::string exact(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0);
  const size_t point = exact.find('.');
  d.integer = exact.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
  // Because the expansion is exact, the first dropped digit alone settles the rounding. It must be
  // read before the resize below cuts it off.
  const bool roundUp = static_cast<size_t>(decimals) < fraction.size() &&
                       fraction[static_cast<size_t>(decimals)] >= '5';
  fraction.resize(static_cast<size_t>(decimals), '0');
  if (roundUp) {
    // Integer and fraction are joined so that a carry can cross the point. For 9.996 at two
    // decimals, "999" turns to "000" with a carry, becomes "1000", and splits back into "10" and
    // "00".
    std::string all = d.integer + fraction;
    if (Increment(all)) all.insert(all.begin(), '1');
    d.integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
  }
  StripLeadingZeros(d.integer);
  d.fraction = fraction;
  return d;
}

bool IsReal(const Argument& a) {
  return a.kind() == Argument::Kind::Float || a.kind() == Argument::Kind::Double;
}

// An unscaled integer keeps all its digits. A scaled one goes through a double, which holds
// integers exactly only up to 2^53 in size.
Digits ToDigits(const Argument& a, int decimals, double scale) {
  if (IsReal(a)) return RealDigits(a.real() * scale, decimals);
  if (scale != 1.0) {
    const double v = static_cast<double>(a.magnitude()) * (a.negative() ? -1.0 : 1.0);
    return RealDigits(v * scale, decimals);
  }
  return IntegerDigits(a, decimals);
}

std::string Grouped(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. The i > 0 test
    // keeps "123456" from starting with one.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Strings here are built by appending: GCC 12 misreads "literal" + string as an overlapping copy
// (-Wrestrict) in optimised builds.
std::string WithMinus(bool negative, std::string body) {
  if (!negative) return body;
  std::string out(1, '-');
  out += body;
  return out;
}

std::string NonFinite(double v) {
  // NaN has to be tested first: it compares false with everything and would otherwise come out as
  // infinity.
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";  // the infinity sign
}

// The shortest digits that read back as the same float or double, switching to exponent form
// at the thresholds players know (1E+07 for floats, 1E+15 for doubles, 1E-05 below).
std::string Shortest(const Argument& a) {
  const double v = a.real();
  if (!std::isfinite(v)) return NonFinite(v);
  // Negative zero also compares equal to 0.0, so it is shown without a minus.
  if (v == 0.0) return "0";
  const bool isFloat = a.kind() == Argument::Kind::Float;
  char buf[64];
  // The cast back to float matters: 0.1f needs one digit as a float, but as a double it would read
  // 0.10000000149011612.
  const auto result = isFloat
                          ? compat::ToCharsScientific(buf, buf + sizeof buf, static_cast<float>(v))
                          : compat::ToCharsScientific(buf, buf + sizeof buf, v);
  const std::string sci(buf, result.ptr);
  const size_t e = sci.find('e');
  std::string mantissa;
  bool negative = false;
  // Collects the digits without the point: "1.25e+01" gives mantissa "125" and exponent 1, which
  // is laid out below as 12.5.
  for (size_t i = 0; i < e; ++i) {
    if (sci[i] == '-') negative = true;
    if (sci[i] >= '0' && sci[i] <= '9') mantissa.push_back(sci[i]);
  }
  const int exponent = std::stoi(sci.substr(e + 1));
  std::string out = negative ? "-" : "";
  const int threshold = isFloat ? 7 : 15;
  if (exponent >= threshold || exponent < -5) {
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) out.append(1, '.').append(mantissa, 1);
    const int absExp = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits, so 12345678 as a float is written 1.2345678E+07.
    if (absExp < 10) out.push_back('0');
    out += std::to_string(absExp);
    return out;
  }
  if (exponent < 0) {
    // The point is followed by one zero fewer than the exponent's size: 0.05 is 5e-02, so one zero
    // and then the 5.
    out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(mantissa);
  } else {
    const size_t intLen = static_cast<size_t>(exponent) + 1;
    // Too few digits for the integer part are filled with zeros: 1500 has mantissa "15" and
    // exponent 3, so two zeros follow.
    if (mantissa.size() <= intLen) {
      out.append(mantissa).append(intLen - mantissa.size(), '0');
    } else {
      out.append(mantissa, 0, intLen).append(1, '.').append(mantissa, intLen);
    }
  }
  return out;
}

std::string DefaultText(const Argument& a) {
  switch (a.kind()) {
    case Argument::Kind::String:
      return a.text();
    case Argument::Kind::Bool:
      return a.magnitude() ? "True" : "False";
    case Argument::Kind::Integer:
      return WithMinus(a.negative(), std::to_string(a.magnitude()));
    case Argument::Kind::Float:
    case Argument::Kind::Double:
      return Shortest(a);
  }
  return {};
}

// A number that rounded to zero carries no minus: -0.004 as F2 is "0.00".
std::string Signed(const Digits& d, std::string body) {
  return WithMinus(d.negative && !d.IsZero(), std::move(body));
}

// Standard formats: a letter and an optional precision of up to two digits. Returns false when
// the format is not a standard one.
bool TryStandard(const Argument& a, std::string_view f, std::string& out) {
  if (f.empty() || f.size() > 3) return false;
  const char letter = f[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
  // -1 means no precision was given, which keeps "F" (two decimals) apart from "F0" (none).
  int precision = -1;
  for (size_t i = 1; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return false;
    precision = (precision < 0 ? 0 : precision * 10) + (f[i] - '0');
  }
  if (IsReal(a) && !std::isfinite(a.real())) {
    out = NonFinite(a.real());
    return true;
  }
  switch (letter) {
    case 'D':
    case 'd':
      if (IsReal(a)) break;  // integers only; reals keep their default text
      {
        Digits d = IntegerDigits(a, 0);
        // The test for a positive precision comes before the cast, since -1 would turn into a huge
        // size. The sign is added after padding, so -7 as D2 is "-07".
        if (precision > 0 && d.integer.size() < static_cast<size_t>(precision)) {
          d.integer.insert(0, static_cast<size_t>(precision) - d.integer.size(), '0');
        }
        if (d.integer.empty()) d.integer.push_back('0');
        out = Signed(d, d.integer);
      }
      return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int decimals = precision < 0 ? 2 : precision;
      const Digits d = ToDigits(a, decimals, 1.0);
      std::string body = d.integer.empty() ? "0" : d.integer;
      // Only the integer part is grouped, so this comes before the fraction is appended:
      // 1234567.891 as N2 is "1,234,567.89".
      if (letter == 'N' || letter == 'n') body = Grouped(body);
      if (decimals > 0) body.append(1, '.').append(d.fraction);
      out = Signed(d, body);
      return true;
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      break;
    default:
      return false;
  }
  out = DefaultText(a);
  return true;
}

// Splits a custom format into its sections at unquoted ';'.
std::vector<std::string> Sections(std::string_view f) {
  // Starts with one section, so the first exists even when it is empty. Quotes and backslashes are
  // kept in the pieces because Custom reads them again.
  std::vector<std::string> sections(1);
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\' && i + 1 < f.size()) {
      // The escaped character is taken together with its backslash, so "\;" does not split the
      // format.
      sections.back().push_back(c);
      sections.back().push_back(f[++i]);
      continue;
    } else if (c == ';' && sections.size() < 3) {
      sections.emplace_back();
      continue;
    }
    sections.back().push_back(c);
  }
  return sections;
}

// Works in two passes over the chosen section: the first counts placeholders and finds the scale,
// the digits are then rounded to that shape, and the second writes them out. Both passes must skip
// quoted and escaped text alike, or the counts would not match the placeholders written.
std::string Custom(const Argument& a, std::string_view format) {
  if (IsReal(a) && !std::isfinite(a.real())) return NonFinite(a.real());
  const std::vector<std::string> sections = Sections(format);
  const bool negative = IsReal(a) ? a.real() < 0.0 : a.negative();
  const bool zero = IsReal(a) ? a.real() == 0.0 : a.magnitude() == 0;
  // An empty negative or zero section falls back to the first one. A negative value in its own
  // section gets no automatic minus: -5 with "0;(0)" is "(5)".
  size_t which = 0;
  if (negative && sections.size() >= 2 && !sections[1].empty()) which = 1;
  if (zero && sections.size() >= 3 && !sections[2].empty()) which = 2;
  const std::string& f = sections[which];

  // First pass: the shape of the number.
  int intPlaceholders = 0, firstIntZero = -1, fracPlaceholders = 0, lastFracZero = -1;
  bool point = false, grouping = false;
  int scaleCommas = 0, pendingCommas = 0, percents = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '\'' || c == '"') {
      const size_t end = f.find(c, i + 1);
      i = end == std::string::npos ? f.size() : end;
      continue;
    }
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '0' || c == '#') {
      if (point) {
        if (c == '0') lastFracZero = fracPlaceholders;
        ++fracPlaceholders;
      } else {
        // What a comma means depends on what follows it. In "#,##0" another digit follows, so it
        // groups; in "0,," none does, so both scale and 12345678 is shown as 12.
        if (pendingCommas > 0) grouping = true;  // a comma between digits groups
        pendingCommas = 0;
        if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
        ++intPlaceholders;
      }
    } else if (c == ',' && !point && intPlaceholders > 0) {
      ++pendingCommas;
    } else {
      if (c == '.' && !point) point = true;
      if (c == '%') ++percents;
      // Commas right after the last integer digit divide by a thousand each.
      scaleCommas += pendingCommas;
      pendingCommas = 0;
    }
  }
  // Commas at the very end of the section have no later character to settle them, so they are
  // counted here.
  scaleCommas += pendingCommas;
  double scale = std::pow(100.0, percents) / std::pow(1000.0, scaleCommas);

  Digits d = ToDigits(a, fracPlaceholders, scale);
  const int minDecimals = lastFracZero + 1;
  // Drops trailing zeros that only a '#' asked for. With "0.0##", 1.5 is rounded to "500" and
  // trimmed to "5", since the '0' demands one decimal.
  while (static_cast<int>(d.fraction.size()) > minDecimals && d.fraction.back() == '0') {
    d.fraction.pop_back();
  }
  // Every placeholder from the first '0' onwards demands a digit: "#00" needs at least two, so 7
  // becomes "07".
  const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
  std::string integer = d.integer;
  if (static_cast<int>(integer.size()) < minInt) {
    integer.insert(0, static_cast<size_t>(minInt) - integer.size(), '0');
  }
  // Grouping follows the zero padding, so 7 with "0,000" is "0,007".
  const std::string groupedInteger = Grouped(integer);

  // Second pass: write the digits into the placeholders and copy the literals.
  std::string out;
  int intIndex = 0, fracIndex = 0;
  bool seenPoint = false;
  const int len = static_cast<int>(integer.size());
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '\'' || c == '"') {
      const size_t end = f.find(c, i + 1);
      out.append(f, i + 1, (end == std::string::npos ? f.size() : end) - i - 1);
      i = end == std::string::npos ? f.size() : end;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < f.size()) out.push_back(f[++i]);
      continue;
    }
    if ((c == '0' || c == '#') && !seenPoint) {
      if (grouping) {
        // A grouped number is written whole at the first integer placeholder, and the later ones
        // add nothing.
        if (intIndex == 0) out += groupedInteger;
      } else {
        // Digits beyond the placeholders go out with the first one, so none are lost: 1234 with
        // "00" writes "12" and "3" there, then "4". A placeholder with no digit to match writes
        // nothing.
        if (intIndex == 0 && len > intPlaceholders)
          out.append(integer, 0, static_cast<size_t>(len - intPlaceholders));
        const int fromRight = intPlaceholders - 1 - intIndex;
        if (fromRight < len) out.push_back(integer[static_cast<size_t>(len - 1 - fromRight)]);
      }
      ++intIndex;
    } else if ((c == '0' || c == '#') && seenPoint) {
      if (fracIndex < static_cast<int>(d.fraction.size()))
        out.push_back(d.fraction[static_cast<size_t>(fracIndex)]);
      ++fracIndex;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      // With no placeholder before the point, the integer part is still written: 12.5 with ".00"
      // is "12.50".
      if (intPlaceholders == 0) out += grouping ? groupedInteger : integer;
      // The point disappears along with its decimals: 3 with "0.##" is "3".
      if (!d.fraction.empty()) out.push_back('.');
    } else if (c == ',' && !seenPoint) {
      // grouping or scaling, already applied
    } else {
      out.push_back(c);
    }
  }
  // The minus goes before the whole text, literals included, so -5 with "$0" is "-$5". A section
  // without placeholders gets none.
  if (which == 0 && negative && !d.IsZero() && (intPlaceholders > 0 || fracPlaceholders > 0)) {
    out = WithMinus(true, std::move(out));
  }
  return out;
}

int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) {
    // UTF-8 continuation bytes look like 10xxxxxx and are not counted, so the three-byte infinity
    // sign takes one column of padding.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::string TextFormat::FormatNumber(const Argument& value, std::string_view format) {
  // Strings and booleans ignore the format. An empty format must be caught here, because Custom
  // would return an empty text for it.
  if (format.empty() || value.kind() == Argument::Kind::String ||
      value.kind() == Argument::Kind::Bool) {
    return DefaultText(value);
  }
  std::string out;
  if (TryStandard(value, format, out)) return out;
  return Custom(value, format);
}

// Copies the literals and replaces each item in one pass from left to right. Inserted text is not
// scanned again, so braces inside an argument stay as they are.
std::string TextFormat::FormatList(std::string_view format, std::span<const Argument> args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      out.push_back('}');
      if (i + 1 < format.size() && format[i + 1] == '}') ++i;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    const size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {  // unclosed: the rest stands as written
      out.append(format.substr(i));
      break;
    }
    const std::string_view item = format.substr(i + 1, close - i - 1);
    // The colon is split off before the comma is looked for, so the comma in "{0:#,##0}" belongs
    // to the format and is not taken for an alignment.
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::string_view itemFormat =
        colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);
    int index = -1;
    int width = 0;
    bool valid = !indexText.empty();
    for (char ch : indexText) {
      // Stopping once the index passes 100000 keeps a long run of digits from overflowing the int.
      if (ch < '0' || ch > '9' || index > 100000) {
        valid = false;
        break;
      }
      index = (index < 0 ? 0 : index * 10) + (ch - '0');
    }
    if (valid && comma != std::string_view::npos) {
      const std::string_view w = head.substr(comma + 1);
      const auto parsed = std::from_chars(w.data(), w.data() + w.size(), width);
      // The whole alignment text must be a number. The bounds limit the padding and keep the
      // negation of the width below from overflowing.
      valid = parsed.ec == std::errc() && parsed.ptr == w.data() + w.size() && width > -10000 &&
              width < 10000;
    }
    if (!valid || index < 0 || static_cast<size_t>(index) >= args.size()) {
      out.append(format.substr(i, close - i + 1));  // shows the caption's mistake, not a crash
      i = close;
      continue;
    }
    std::string text = FormatNumber(args[static_cast<size_t>(index)], itemFormat);
    // A positive width aligns right and a negative one left: 42 is "  42" with {0,4} and "42  "
    // with {0,-4}. Text wider than the width is not cut.
    const int pad = (width < 0 ? -width : width) - CodePoints(text);
    if (pad > 0 && width > 0) text.insert(0, static_cast<size_t>(pad), ' ');
    if (pad > 0 && width < 0) text.append(static_cast<size_t>(pad), ' ');
    out += text;
    i = close;
  }
  return out;
}

}  // namespace Engine
