// The non-template parts of reading configuration records: paths, errors, colours and vectors.
#include "game/core/ConfigReader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ZandrelSDKSlim {

// Holds the parts of the reader that do not depend on the field type. The templates push a segment
// such as ".Skins" or "[2]" onto m_Path before reading a value and pop it afterwards, so Path can
// join them onto "$" whenever an error or warning needs a location. Fail and Check throw, which
// ends the load, while an unknown field is merely recorded and logged.
std::string ConfigReader::Path() const {
  std::string path = "$";
  for (const std::string& segment : m_Path) path += segment;
  return path;
}

void ConfigReader::Fail(const std::string& problem) const { throw ConfigError(m_File, Path(), problem); }

// Rules run in the record's Visit, after the field's own segment was popped, so the key is
// appended here to point at the field and not at its record.
void ConfigReader::Check(bool ok, std::string_view key, const std::string& problem) {
  if (ok) return;
  throw ConfigError(m_File, Path() + "." + std::string(key), problem);
}

const char* ConfigReader::TypeName(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

// Must run after Visit, when seen holds every declared key, and while m_Path still points at this
// record.
void ConfigReader::EndObject(const Frame& frame) {
  for (const auto& [key, value] : frame.object->items()) {
    if (std::find(frame.seen.begin(), frame.seen.end(), key) != frame.seen.end()) continue;
    const std::string path = Path() + "." + key;
    m_Unknown.push_back(path);
    Engine::Log::Warning(m_File + ": " + path + ": unknown field (ignored); check its spelling");
  }
}

void ConfigReader::ReadColor(const nlohmann::json& json, Engine::Color& out) {
  if (json.is_string()) {
    const auto color = Engine::Color::FromHex(json.get<std::string>());
    if (!color) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + json.dump());
    out = *color;
    return;
  }
  // Channels an object omits keep the field's default, except alpha, which restarts at 1: {"r":
  // 0.5} over a default alpha of 0.2 gives an opaque colour.
  float channels[4] = {out.r, out.g, out.b, 1.0f};
  if (json.is_object()) {
    const char* names[4] = {"r", "g", "b", "a"};
    for (const auto& [key, value] : json.items()) {
      const auto* name = std::find_if(std::begin(names), std::end(names),
                                      [&](const char* n) { return key == n; });
      if (name == std::end(names)) Fail("a colour has only r, g, b and a; found \"" + key + "\"");
      if (!value.is_number()) Fail("colour channel \"" + key + "\" must be a number");
      channels[name - std::begin(names)] = value.get<float>();
    }
  } else if (json.is_array()) {
    if (json.size() != 3 && json.size() != 4) Fail("a colour array has 3 or 4 channels");
    for (size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_number()) Fail("colour channels must be numbers");
      channels[i] = json[i].get<float>();
    }
  } else {
    Fail(std::string("expected a colour, found ") + TypeName(json));
  }
  out = Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

void ConfigReader::ReadVector(const nlohmann::json& json, float* out, int count, bool allowFewer) {
  const char* names[3] = {"x", "y", "z"};
  if (json.is_array()) {
    const auto size = static_cast<int>(json.size());
    // With count 3, four numbers always fail; two pass only under allowFewer, and out[2] then
    // keeps the caller's value.
    if (size > count || (!allowFewer && size != count)) {
      Fail("expected an array of " + std::to_string(count) + " numbers");
    }
    for (int i = 0; i < size; ++i) {
      if (!json[static_cast<size_t>(i)].is_number()) Fail("vector components must be numbers");
      out[i] = json[static_cast<size_t>(i)].get<float>();
    }
    return;
  }
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      int index = -1;
      // Searching only the first count names makes "z" an error for a two-component vector. count
      // must not exceed 3, the size of names.
      for (int i = 0; i < count; ++i) {
        if (key == names[i]) index = i;
      }
      if (index < 0) Fail("unexpected vector component \"" + key + "\"");
      if (!value.is_number()) Fail("vector component \"" + key + "\" must be a number");
      out[index] = value.get<float>();
    }
    return;
  }
  Fail(std::string("expected a vector, found ") + TypeName(json));
}

}  // namespace ZandrelSDKSlim
