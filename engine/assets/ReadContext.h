// Where a record reader is while it walks an asset: the file and the JSON pointer of the current
// value, so that every warning and error names the place a designer has to fix.
#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class ReadContext final {
 public:
  // No limit on the size of numbers beyond their types' own.
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  // file is the name used in messages: the path relative to the asset root. Numbers whose
  // magnitude exceeds largestNumber are refused (see AssetLimits).
  explicit ReadContext(std::string_view file, double largestNumber = kNoLimit)
      : m_File(file), m_LargestNumber(largestNumber) {}
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  // Leaves the member or element it entered when it goes out of scope.
  class Scope final {
   public:
    explicit Scope(ReadContext& context) : m_Context(context) {}
    ~Scope() { m_Context.m_Tokens.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& m_Context;
  };

  [[nodiscard]] Scope Enter(std::string_view member);
  [[nodiscard]] Scope Enter(std::size_t index);

  const std::string& File() const { return m_File; }
  double LargestNumber() const { return m_LargestNumber; }
  // The JSON pointer of the current value ("" at the top of the file).
  std::string Pointer() const;

  // Stops the load: throws AssetError "<file>:<pointer>: <problem>".
  [[noreturn]] void Fail(std::string_view problem) const;
  // Logs "<file>:<pointer>: <problem>" as a warning and goes on.
  void Warn(std::string_view problem) const;
  // Warns "<file>:<pointer>/<key>: unknown field, ignored", with a hint when key looks like a
  // misspelling of one of the known names.
  void WarnUnknownField(std::string_view key, std::span<const std::string_view> known);
  int WarningCount() const { return m_Warnings; }

 private:
  std::string m_File;
  double m_LargestNumber = kNoLimit;
  std::vector<std::string> m_Tokens;
  mutable int m_Warnings = 0;
};

// The shortest text that reads back as the same number ("0.8" for 0.8f, "3" for 3).
template <class N>
std::string FormatNumber(N value) {
  if constexpr (std::is_same_v<N, bool>) {
    return value ? "true" : "false";
  } else {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
  }
}

// The candidate a misspelt name most likely meant (same letters in another case, or a couple of
// typing slips away), or empty when none is close.
std::string_view ClosestName(std::string_view name, std::span<const std::string_view> candidates);

// "A, B, C"
std::string JoinNames(std::span<const std::string_view> names);

// 'unknown name "Cirle", did you mean "Circle"?' or 'unknown name "X", expected one of: A, B'.
std::string UnknownNameProblem(std::string_view name, std::span<const std::string_view> names);

}  // namespace Engine
