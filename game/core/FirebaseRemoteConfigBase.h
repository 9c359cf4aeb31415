// The remotely tunable values. Each has a key, a type and a built-in default; its value in force
// is the preference under its key (so a value received once stays on later runs), else the
// default. A change of this build's marker (FlushDeviceConfig) discards the stored values once.
//
// The remote service itself is outside the game. As a local stand-in, Fetch reads a JSON object
// of key -> value from "remote_config.json" in the data folder (or a file the app names) and
// completes with true; without such a file the hand-over stays empty and the manager's timeout
// settles the values.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/storage/PlayerPrefs.h"

namespace ZandrelSDKSlim {

using RemoteValue = std::variant<std::string, int, float, bool>;

// A typed remote value: Key, a default, and Value read from / written to the preferences.
template <class T>
class FirebaseGenericValueType {
 public:
  FirebaseGenericValueType(std::string key, T defaultValue)
      : Key(std::move(key)), m_DefaultValue(std::move(defaultValue)) {}

  // A stored boolean reads true only when the stored integer is exactly 1.
  T Value() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return Engine::PlayerPrefs::GetString(Key, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
      return Engine::PlayerPrefs::GetInt(Key, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
      return Engine::PlayerPrefs::GetFloat(Key, m_DefaultValue);
    } else {
      return Engine::PlayerPrefs::GetInt(Key, m_DefaultValue ? 1 : 0) == 1;
    }
  }
  void SetValue(const T& value) const {
    if constexpr (std::is_same_v<T, std::string>) {
      Engine::PlayerPrefs::SetString(Key, value);
    } else if constexpr (std::is_same_v<T, int>) {
      Engine::PlayerPrefs::SetInt(Key, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Engine::PlayerPrefs::SetFloat(Key, value);
    } else {
      Engine::PlayerPrefs::SetInt(Key, value ? 1 : 0);
    }
  }

  const T& DefaultValue() const { return m_DefaultValue; }
  // Replaces the default; with `update` also stores it as the value in force.
  void SetToDefaultValue(T defaultValue, bool update) {
    m_DefaultValue = std::move(defaultValue);
    if (update) SetValue(m_DefaultValue);
  }

  const std::string Key;

 private:
  T m_DefaultValue;
};

using FirebaseStringValue = FirebaseGenericValueType<std::string>;
using FirebaseIntValue = FirebaseGenericValueType<int>;
using FirebaseFloatValue = FirebaseGenericValueType<float>;
using FirebaseBoolValue = FirebaseGenericValueType<bool>;

class FirebaseRemoteConfigBase {
 public:
  using FirebaseRemoteConfigUpdatedEvent = std::function<void(bool i_IsUpdated)>;

  static constexpr const char* k_FlushDeviceConfig = "FlushDeviceConfig";
  static constexpr const char* k_LocalValuesFile = "remote_config.json";

  FirebaseRemoteConfigBase() = default;
  virtual ~FirebaseRemoteConfigBase() = default;
  FirebaseRemoteConfigBase(const FirebaseRemoteConfigBase&) = delete;
  FirebaseRemoteConfigBase& operator=(const FirebaseRemoteConfigBase&) = delete;

  // Minimum age in hours of cached values before the service is asked again.
  int FetchTimeSpanHours = 6;
  // This build's value-set marker.
  std::string FlushDeviceConfig = "1";
  // Key -> value when the defaults were last collected, in collection order.
  std::vector<std::pair<std::string, RemoteValue>> ConfigDefaults;

  FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
  FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1};
  FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
  FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
  FirebaseBoolValue IsBannerEnabled{"IsBannerEnabled", false};
  FirebaseBoolValue IsInterstitialEnabled{"IsInterstitialEnabled", false};
  FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
  FirebaseBoolValue InterstitalSessionStartEnabled{"InterstitalSessionStartEnabled", false};
  FirebaseIntValue InterstitialLevelCompleteCounter{"InterstitialLevelCompleteCounter", 0};
  FirebaseIntValue InterstitialLevelFailedCounter{"InterstitialLevelFailedCounter", 0};
  FirebaseIntValue InterstitialMinLevel{"InterstitialMinLevel", 0};
  FirebaseIntValue RewardVideoCoolDown{"RewardVideoCoolDown", 0};
  FirebaseIntValue InterstitialCoolDown{"InterstitialCoolDown", 0};
  FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
  FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};

  bool IsInterstitialOrRewardVideoDisabled() const {
    return RewardVideoCoolDown.Value() <= 0 || InterstitialCoolDown.Value() <= 0;
  }
  bool IsInterstitialTimeBased() const {
    return RewardVideoCoolDown.Value() > 0 || InterstitialCoolDown.Value() > 0;
  }

  // Adds every remote value to ConfigDefaults as key -> value in force, in table order.
  virtual void SetDefaults();
  // Run when the manager is created: collect the defaults, then discard the stored values once
  // when the build's marker changed.
  virtual void OnCreated();
  // The service is ready (nothing to prepare for the local stand-in).
  virtual void OnFirebaseInitialized() {}
  // Asks for fresh values; the local stand-in reads its file, stores the values it names and
  // completes with true. Without a file nothing happens (the timeout settles the values).
  virtual void Fetch(FirebaseRemoteConfigUpdatedEvent i_CompletionHandler);
  virtual void RefrectPropertiesSafe() {}

  // The local values file: the one the app names, else "remote_config.json" in the data folder.
  static void SetLocalValuesPath(std::optional<std::filesystem::path> path) {
    s_LocalValuesPath = std::move(path);
  }
  static std::filesystem::path LocalValuesPath();
  bool HasLocalValues() const;

  // Stores the values a key -> value object names; returns how many were stored. Unknown keys
  // and values of the wrong type are skipped with a warning naming `source`.
  int ApplyValues(const Engine::Json& values, const std::string& source);

  // Calls f on every remote value, in table order (generic: f takes any FirebaseGenericValueType).
  template <class F>
  void ForEachValue(F&& f) {
    f(ConfigVersion);
    f(MaxContinueAmount);
    f(ABTestVersion);
    f(IsAdsEnabled);
    f(IsBannerEnabled);
    f(IsInterstitialEnabled);
    f(IsRewardVideosEnabled);
    f(InterstitalSessionStartEnabled);
    f(InterstitialLevelCompleteCounter);
    f(InterstitialLevelFailedCounter);
    f(InterstitialMinLevel);
    f(RewardVideoCoolDown);
    f(InterstitialCoolDown);
    f(IsTestSuiteEnabled);
    f(IsRateUsEnabled);
  }

 private:
  static inline std::optional<std::filesystem::path> s_LocalValuesPath;
};

}  // namespace ZandrelSDKSlim
