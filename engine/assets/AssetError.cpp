// Messages of asset errors: "<file>:<where>: <problem>", shortened when there is no place.
#include "engine/assets/AssetError.h"

namespace Engine {
namespace {

// Builds the text that what() returns and stores its parts beside it for separate access. When the
// file is empty the place is left out too, so only the problem remains.
std::string Compose(std::string_view file, std::string_view where, std::string_view problem) {
  std::string text;
  if (!file.empty()) {
    text.append(file);
    if (!where.empty()) text.append(":").append(where);
    text.append(": ");
  }
  text.append(problem);
  return text;
}

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view where, std::string_view problem)
    : std::runtime_error(Compose(file, where, problem)),
      m_File(file),
      m_Where(where),
      m_Problem(problem) {}

// Uses the finished message as given, bypassing Compose; the parts are only stored.
AssetError::AssetError(const std::string& message, std::string_view file, std::string_view where,
                       std::string_view problem)
    : std::runtime_error(message), m_File(file), m_Where(where), m_Problem(problem) {}

}  // namespace Engine
