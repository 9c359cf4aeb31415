// Collecting the remote values' defaults, the flush of a changed value set, and the local
// stand-in for the remote service.
#include "game/core/FirebaseRemoteConfigBase.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "engine/assets/AssetError.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace ZandrelSDKSlim {
namespace {

// Far more than fifteen values need; a bigger file is not read at all.
constexpr std::uintmax_t k_MaxLocalValuesBytes = 1 << 20;

// The whole file as text; throws Engine::AssetError when it cannot be read or is too big.
std::string ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > k_MaxLocalValuesBytes) {
    throw Engine::AssetError(path.string(), "",
                             "larger than " + std::to_string(k_MaxLocalValuesBytes) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::AssetError(path.string(), "", "the file cannot be read");
  std::string text(k_MaxLocalValuesBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) throw Engine::AssetError(path.string(), "", "the file cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > k_MaxLocalValuesBytes) {
    throw Engine::AssetError(path.string(), "",
                             "larger than " + std::to_string(k_MaxLocalValuesBytes) + " bytes");
  }
  return text;
}

// An integer that fits an int; unsigned JSON numbers are compared as such (a huge one must not
// wrap to a negative value).
std::optional<int> AsInt(const Engine::Json& json) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      return static_cast<int>(value);
    }
    return std::nullopt;
  }
  if (!json.is_number_integer()) return std::nullopt;
  const auto value = json.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

void FirebaseRemoteConfigBase::SetDefaults() {
  ForEachValue([this](auto& value) {
    const RemoteValue current = value.Value();
    for (auto& [key, stored] : ConfigDefaults) {
      if (key == value.Key) {
        stored = current;
        return;
      }
    }
    ConfigDefaults.emplace_back(value.Key, current);
  });
}

void FirebaseRemoteConfigBase::OnCreated() {
  SetDefaults();
  if (Engine::PlayerPrefs::GetString(k_FlushDeviceConfig, "-1") == FlushDeviceConfig) return;
  Engine::PlayerPrefs::SetString(k_FlushDeviceConfig, FlushDeviceConfig);
  for (const auto& [key, value] : ConfigDefaults) Engine::PlayerPrefs::DeleteKey(key);
  ConfigDefaults.clear();
  SetDefaults();
}

std::filesystem::path FirebaseRemoteConfigBase::LocalValuesPath() {
  if (s_LocalValuesPath) return *s_LocalValuesPath;
  const std::string folder = Engine::Application::persistentDataPath();
  if (folder.empty()) return {};
  return std::filesystem::path(folder) / k_LocalValuesFile;
}

bool FirebaseRemoteConfigBase::HasLocalValues() const {
  const std::filesystem::path path = LocalValuesPath();
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void FirebaseRemoteConfigBase::Fetch(FirebaseRemoteConfigUpdatedEvent i_CompletionHandler) {
  if (!HasLocalValues()) return;
  const std::filesystem::path path = LocalValuesPath();
  Engine::Json values;
  try {
    values = Engine::ParseJson(ReadFile(path), path.string());
  } catch (const Engine::AssetError& error) {
    // A broken designer file is reported and ignored: the stored values stay in force.
    Engine::Log::Warning(std::string("remote values not read: ") + error.what());
    return;
  }
  ApplyValues(values, path.string());
  if (i_CompletionHandler) i_CompletionHandler(true);
}

int FirebaseRemoteConfigBase::ApplyValues(const Engine::Json& values, const std::string& source) {
  if (!values.is_object()) {
    Engine::Log::Warning(source + ": $: expected an object of remote key -> value; nothing stored");
    return 0;
  }
  int stored = 0;
  for (const auto& item : values.items()) {
    // Named references rather than a structured binding, which older compilers cannot capture.
    const std::string& key = item.key();
    const Engine::Json& json = item.value();
    bool known = false;
    ForEachValue([&](auto& value) {
      using T = std::decay_t<decltype(value.DefaultValue())>;
      if (known || value.Key != key) return;
      known = true;
      if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) {
          value.SetValue(json.template get<std::string>());
          ++stored;
          return;
        }
      } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) {
          value.SetValue(json.template get<bool>());
          ++stored;
          return;
        }
      } else if constexpr (std::is_same_v<T, int>) {
        if (const std::optional<int> number = AsInt(json)) {
          value.SetValue(*number);
          ++stored;
          return;
        }
      } else {
        // Checked as a double: a number beyond float's range has no float to become.
        if (json.is_number() &&
            std::abs(json.template get<double>()) <= std::numeric_limits<float>::max()) {
          value.SetValue(static_cast<float>(json.template get<double>()));
          ++stored;
          return;
        }
      }
      // The value is described, not quoted: it may be huge or deeply nested.
      Engine::Log::Warning(source + ": $." + key + ": " + Engine::DescribeJsonKind(json) +
                           " does not fit; the value in force is kept");
    });
    if (!known) Engine::Log::Warning(source + ": $." + key + ": no remote value has this key");
  }
  return stored;
}

}  // namespace ZandrelSDKSlim
