// One typed parameter of an analytics event: a key and a string, a 64-bit integer or a double
// (at most one of them set; a record with none is skipped by the senders).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace ZandrelSDKSlim {

struct kv {
  std::string key;
  bool IsString = false;
  std::string valueString;
  bool IsLong = false;
  std::int64_t valueLong = 0;
  bool IsDouble = false;
  double valueDouble = 0.0;

  kv() = default;
  kv(std::string i_Key, int i_Value) : key(std::move(i_Key)) { SetValueLong(i_Value); }
  kv(std::string i_Key, std::int64_t i_Value) : key(std::move(i_Key)) { SetValueLong(i_Value); }
  kv(std::string i_Key, std::string i_Value) : key(std::move(i_Key)) {
    SetValueString(std::move(i_Value));
  }
  kv(std::string i_Key, const char* i_Value) : kv(std::move(i_Key), std::string(i_Value)) {}
  // Booleans travel as the strings "True" and "False".
  kv(std::string i_Key, bool i_Value) : kv(std::move(i_Key), i_Value ? "True" : "False") {}
  kv(std::string i_Key, double i_Value) : key(std::move(i_Key)) { SetValueDouble(i_Value); }

  void SetValueString(std::string i_Value) {
    Clear();
    IsString = true;
    valueString = std::move(i_Value);
  }
  void SetValueLong(std::int64_t i_Value) {
    Clear();
    IsLong = true;
    valueLong = i_Value;
  }
  void SetValueDouble(double i_Value) {
    Clear();
    IsDouble = true;
    valueDouble = i_Value;
  }

 private:
  void Clear() {
    IsString = IsLong = IsDouble = false;
    valueString.clear();
    valueLong = 0;
    valueDouble = 0.0;
  }
};

}  // namespace ZandrelSDKSlim
