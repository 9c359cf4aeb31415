// Loading one configuration file into its record: parse errors, wrong types and broken rules
// throw ConfigError naming the file and the JSON path.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/ConfigReader.h"

namespace ZandrelSDKSlim {

class ConfigFile {
 public:
  // The parsed document; a missing or unreadable file and malformed JSON throw ConfigError.
  static nlohmann::json Parse(const std::filesystem::path& path);
  // The same for JSON text already in memory (`name` stands for the file in messages).
  static nlohmann::json ParseText(const std::string& text, const std::string& name);

  // The record T read from the file: every field the file gives, the code's defaults for the
  // rest. Unknown fields are logged and, when `unknownFields` is given, listed there.
  template <class T>
  static std::unique_ptr<T> Load(const std::filesystem::path& path,
                                 std::vector<std::string>* unknownFields = nullptr) {
    return FromJson<T>(Parse(path), path.string(), unknownFields);
  }

  template <class T>
  static std::unique_ptr<T> FromJson(const nlohmann::json& document, const std::string& name,
                                     std::vector<std::string>* unknownFields = nullptr) {
    auto record = std::make_unique<T>();
    ConfigReader reader(name);
    reader.Read(document, *record);
    if (unknownFields) *unknownFields = reader.unknownFields();
    return record;
  }
};

}  // namespace ZandrelSDKSlim
