// Reads a configuration record from JSON through the record's field declaration:
//
//   template <class V> void Visit(V& v) {
//     v("m_ColorSchemeStep", m_ColorSchemeStep);
//     v("m_ColorSchemeDatas", m_ColorSchemeDatas);
//     v.Check(!m_ColorSchemeDatas.empty(), "m_ColorSchemeDatas", "at least one scheme is needed");
//   }
//
// A missing field keeps the record's default; a field the record does not declare is reported
// (logged and listed) but tolerated; a value of the wrong type or one that fails a Check throws
// ConfigError naming the file and the JSON path ("$.Settings.ColorSchemesData.m_ColorSchemeStep").
// Enumerations are given by number or by member name; colours as "#RRGGBB", "#RRGGBBAA", an array
// [r, g, b(, a)] or {"r":…}; vectors as arrays or {"x":…}; eases by name ("OutQuad").
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "game/core/ConfigError.h"
#include "game/core/EnumNames.h"

namespace ZandrelSDKSlim {

class ConfigReader;

template <class T>
concept ConfigRecord = requires(T& record, ConfigReader& reader) { record.Visit(reader); };

class ConfigReader {
 public:
  explicit ConfigReader(std::string file) : m_File(std::move(file)) {}

  // Reads the whole document into `record`; the document must be a JSON object.
  template <ConfigRecord R>
  void Read(const nlohmann::json& document, R& record) {
    m_Path.clear();
    ReadValue(document, record);
  }

  // One declared field: read when present, default kept when absent.
  template <class T>
  void operator()(std::string_view key, T& field);

  // A rule on the record being read; a broken rule stops the load at that field.
  void Check(bool ok, std::string_view key, const std::string& problem);

  // Fields found in the file that no record declares, as JSON paths.
  const std::vector<std::string>& unknownFields() const { return m_Unknown; }
  const std::string& file() const { return m_File; }

  [[noreturn]] void Fail(const std::string& problem) const;
  std::string Path() const;

 private:
  struct Frame {
    const nlohmann::json* object;
    std::vector<std::string> seen;
  };

  template <class T>
  void ReadValue(const nlohmann::json& json, T& out);

  void ReadColor(const nlohmann::json& json, Engine::Color& out);
  void ReadVector(const nlohmann::json& json, float* out, int count, bool allowFewer);
  static const char* TypeName(const nlohmann::json& json);
  void EndObject(const Frame& frame);

  std::string m_File;
  std::vector<std::string> m_Path;
  std::vector<Frame> m_Frames;
  std::vector<std::string> m_Unknown;
};

template <class T>
void ConfigReader::operator()(std::string_view key, T& field) {
  if (m_Frames.empty()) Fail("a field was declared outside a record");
  Frame& frame = m_Frames.back();
  frame.seen.emplace_back(key);
  const auto it = frame.object->find(key);
  if (it == frame.object->end()) return;
  m_Path.push_back("." + std::string(key));
  ReadValue(*it, field);
  m_Path.pop_back();
}

template <class T>
void ConfigReader::ReadValue(const nlohmann::json& json, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail(std::string("expected true or false, found ") + TypeName(json));
    out = json.get<bool>();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    if (!json.is_number_integer()) Fail(std::string("expected an integer, found ") + TypeName(json));
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    const bool inRange = json.is_number_unsigned()
                             ? json.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                             : json.get<int64_t>() >= kMin && json.get<int64_t>() <= kMax;
    if (!inRange) Fail("integer " + json.dump() + " is out of the 32-bit range");
    const int64_t value = json.get<int64_t>();
    out = static_cast<int32_t>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!json.is_number()) Fail(std::string("expected a number, found ") + TypeName(json));
    out = json.get<float>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Fail(std::string("expected a string, found ") + TypeName(json));
    out = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, Engine::Color>) {
    ReadColor(json, out);
  } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
    float v[2] = {out.x, out.y};
    ReadVector(json, v, 2, false);
    out = Engine::Vector2(v[0], v[1]);
  } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
    float v[3] = {out.x, out.y, out.z};
    ReadVector(json, v, 3, false);
    out = Engine::Vector3(v[0], v[1], v[2]);
  } else if constexpr (std::is_same_v<T, Engine::Tweening::Ease>) {
    if (!json.is_string()) Fail(std::string("expected an ease name such as \"OutQuad\", found ") + TypeName(json));
    const auto ease = Engine::Tweening::Easing::FromName(json.get<std::string>());
    if (!ease) Fail("no ease is named " + json.dump());
    out = *ease;
  } else if constexpr (NamedEnum<T>) {
    if (json.is_number_integer()) {
      const auto member = EnumFromValue<T>(json.get<int64_t>());
      if (!member) Fail("no member has the number " + json.dump());
      out = *member;
    } else if (json.is_string()) {
      const auto member = EnumFromName<T>(json.get<std::string>());
      if (!member) Fail("no member is named " + json.dump());
      out = *member;
    } else {
      Fail(std::string("expected a member name or number, found ") + TypeName(json));
    }
  } else if constexpr (requires { typename T::value_type; out.push_back(typename T::value_type{}); } &&
                       !std::is_same_v<T, std::string>) {
    if (!json.is_array()) Fail(std::string("expected an array, found ") + TypeName(json));
    T values;
    for (size_t i = 0; i < json.size(); ++i) {
      m_Path.push_back("[" + std::to_string(i) + "]");
      typename T::value_type value{};
      ReadValue(json[i], value);
      values.push_back(std::move(value));
      m_Path.pop_back();
    }
    out = std::move(values);
  } else if constexpr (ConfigRecord<T>) {
    if (!json.is_object()) Fail(std::string("expected an object, found ") + TypeName(json));
    m_Frames.push_back(Frame{&json, {}});
    out.Visit(*this);
    EndObject(m_Frames.back());
    m_Frames.pop_back();
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be read from a configuration file");
  }
}

}  // namespace ZandrelSDKSlim
