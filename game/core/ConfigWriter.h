// Writes a configuration record to JSON through the same field declaration ConfigReader reads,
// in declaration order, so a complete file of the code's defaults can be produced and read back
// unchanged.
// Enumerations are written by member name, colours as "#RRGGBBAA", vectors as arrays.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "game/core/EnumNames.h"

namespace ZandrelSDKSlim {

class ConfigWriter {
 public:
  template <class R>
  nlohmann::ordered_json Write(R& record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    m_Target = &out;
    record.Visit(*this);
    return out;
  }

  template <class T>
  void operator()(std::string_view key, T& field) {
    (*m_Target)[std::string(key)] = ToJson(field);
  }

  // Rules are for reading; writing the code's values never breaks them.
  void Check(bool, std::string_view, const std::string&) {}

 private:
  template <class T>
  nlohmann::ordered_json ToJson(T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, float>) {
      // The shortest text that reads back as the same float, so 0.3f is written as 0.3.
      char text[32];
      const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
      return std::strtod(std::string(text, end).c_str(), nullptr);
    } else if constexpr (std::is_same_v<T, Engine::Color>) {
      return value.ToHex(true);
    } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
      return nlohmann::ordered_json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
      return nlohmann::ordered_json::array({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Engine::Tweening::Ease>) {
      return std::string(Engine::Tweening::Easing::Name(value));
    } else if constexpr (NamedEnum<T>) {
      return std::string(EnumName(value));
    } else if constexpr (requires { typename T::value_type; value.begin(); } &&
                         !std::is_same_v<T, std::string>) {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (auto& element : value) array.push_back(ToJson(element));
      return array;
    } else {
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      nlohmann::ordered_json* outer = m_Target;
      m_Target = &object;
      value.Visit(*this);
      m_Target = outer;
      return object;
    }
  }

  nlohmann::ordered_json* m_Target = nullptr;
};

}  // namespace ZandrelSDKSlim
