// The error that stops the start when a configuration file cannot be used: it names the file and
// the JSON path of the offending value, and says what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace ZandrelSDKSlim {

class ConfigError : public std::runtime_error {
 public:
  ConfigError(std::string file, std::string jsonPath, const std::string& problem)
      : std::runtime_error(file + ": " + jsonPath + ": " + problem),
        m_File(std::move(file)),
        m_JsonPath(std::move(jsonPath)) {}

  const std::string& file() const { return m_File; }
  const std::string& jsonPath() const { return m_JsonPath; }

 private:
  std::string m_File;
  std::string m_JsonPath;
};

}  // namespace ZandrelSDKSlim
