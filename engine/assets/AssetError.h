// The error that stops loading an asset: a wrong type, an impossible value or a syntax error,
// named by file and place ("config/GameConfig.json:/Fade/Alpha: expected a number, found a
// string"). The one kind of exception the engine throws (loaders with their own formats derive
// from it); the app catches it at start and exits with 2.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class AssetError : public std::runtime_error {
 public:
  // where is a JSON pointer ("/Fade/Alpha"), a "line:column" position, or empty for the whole
  // file; file is the path relative to the asset root, or empty for errors about the root itself.
  AssetError(std::string_view file, std::string_view where, std::string_view problem);

  const std::string& File() const { return m_File; }
  const std::string& Where() const { return m_Where; }
  const std::string& Problem() const { return m_Problem; }

 protected:
  // For loaders whose messages keep a form of their own.
  AssetError(const std::string& message, std::string_view file, std::string_view where,
             std::string_view problem);

 private:
  std::string m_File;
  std::string m_Where;
  std::string m_Problem;
};

}  // namespace Engine
