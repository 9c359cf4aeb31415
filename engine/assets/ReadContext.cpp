// Places, messages and spelling hints of the record readers.
#include "engine/assets/ReadContext.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Edits (insert, delete, replace, swap of neighbours) that turn a into b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the cost of turning the first i characters of a into the first j of b. Row 0 is all
  // inserts and column 0 all deletes.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Two neighbours in swapped order cost one edit instead of two replacements, so "Alhpa" is 1
      // away from "Alpha".
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The sizes are compared first because std::equal reads as many characters of b as a has.
// std::tolower needs the unsigned cast, as a negative char is undefined behaviour there.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The token is pushed here and popped by the Scope's destructor, so the caller must keep the Scope
// in a local for as long as it works on the member. Escaping happens here, which lets Pointer
// simply join tokens.
ReadContext::Scope ReadContext::Enter(std::string_view member) {
  m_Tokens.push_back(JsonPointerToken(member));
  return Scope(*this);
}

ReadContext::Scope ReadContext::Enter(std::size_t index) {
  m_Tokens.push_back(std::to_string(index));
  return Scope(*this);
}

std::string ReadContext::Pointer() const {
  std::string pointer;
  for (const std::string& token : m_Tokens) pointer.append("/").append(token);
  return pointer;
}

void ReadContext::Fail(std::string_view problem) const {
  // The pointer is put into the error before unwinding destroys the Scopes and pops their tokens.
  throw AssetError(m_File, Pointer(), problem);
}

void ReadContext::Warn(std::string_view problem) const {
  ++m_Warnings;
  // The AssetError is built for its text and not thrown, so warnings read like errors.
  Log::Warning(AssetError(m_File, Pointer(), problem).what());
}

void ReadContext::WarnUnknownField(std::string_view key, std::span<const std::string_view> known) {
  // The reader has not entered an unknown key, so it is entered here to make the warning's pointer
  // end in it.
  Scope scope = Enter(key);
  std::string problem = "unknown field, ignored";
  const std::string_view meant = ClosestName(key, known);
  if (!meant.empty()) problem.append(" (did you mean \"").append(meant).append("\"?)");
  Warn(problem);
}

std::string_view ClosestName(std::string_view name, std::span<const std::string_view> candidates) {
  // Case differences count as edits below, so "ALPHA" would be 4 away from "Alpha"; this pass
  // finds it first, whatever its length.
  for (std::string_view candidate : candidates) {
    if (EqualIgnoringCase(name, candidate)) return candidate;
  }
  // One slip in a short name, two in a long one: "Alhpa" finds "Alpha", "Ab" finds nothing.
  const std::size_t allowed = name.size() < 3 ? 0 : name.size() < 8 ? 1 : 2;
  std::string_view best;
  // One above the limit, so the strict comparison accepts distances up to allowed and a tie keeps
  // the earlier candidate. If nothing is close enough, best stays empty.
  std::size_t bestDistance = allowed + 1;
  for (std::string_view candidate : candidates) {
    const std::size_t distance = EditDistance(name, candidate);
    if (distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

std::string JoinNames(std::span<const std::string_view> names) {
  std::string text;
  for (std::string_view name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

std::string UnknownNameProblem(std::string_view name, std::span<const std::string_view> names) {
  std::string problem = "unknown name \"" + std::string(name) + "\", ";
  const std::string_view meant = ClosestName(name, names);
  if (!meant.empty()) return problem.append("did you mean \"").append(meant).append("\"?");
  return problem.append("expected one of: ").append(JoinNames(names));
}

}  // namespace Engine
