// Reading and parsing configuration files.
#include "game/core/ConfigFile.h"

#include <fstream>
#include <sstream>

#include "game/core/ConfigError.h"

namespace ZandrelSDKSlim {

// Turns a file or a string into a JSON document: Parse reads the bytes and hands them to
// ParseText, which rethrows the library's parse_error as ConfigError. Both report the path "$", as
// no field has been reached yet.
nlohmann::json ConfigFile::Parse(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConfigError(path.string(), "$", "the file is missing or cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseText(text.str(), path.string());
}

nlohmann::json ConfigFile::ParseText(const std::string& text, const std::string& name) {
  try {
    return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/false);
  } catch (const nlohmann::json::parse_error& error) {
    throw ConfigError(name, "$", std::string("not valid JSON (") + error.what() + ")");
  }
}

}  // namespace ZandrelSDKSlim
