// The project settings asset ("config/GameSettings.json"): the debug switch that turns the log on
// or off, the ad network's identifiers, the analytics services' identifiers and the rate-us
// levels. Values are per build; the code only fixes their shape and defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"
#include "game/core/SingletonScriptableObject.h"

namespace ZandrelSDKSlim {

struct GeneralSettings {
  // The engine's log is written only while this is on.
  bool IsDebugEnabled = true;

  friend void DescribeRecord(Engine::RecordSchema<GeneralSettings>& r);
};

// The numbers are written out, so reordering the members does not change them. A new member also
// needs a pair in the EnumNames table below, or looking it up by name finds nothing.
enum class eMediationNetworks : int32_t {
  None = 0,
  ironSource = 1,
  MAX = 2,
  HALVEX = 3,
  CADRIN = 4,
  ORVIC = 5,
};

struct AdsMediationSettings {
  eMediationNetworks MediationNetworks = eMediationNetworks::MAX;
  std::string MAXSDKKey;
  std::string MAXBannerAdUnitIdAndroid;
  std::string MAXBannerAdUnitIdIOS;
  std::string MAXInterstitialAdUnitIdAndroid;
  std::string MAXInterstitialAdUnitIdIOS;
  std::string MAXRewardVideoAdUnitIdAndroid;
  std::string MAXRewardVideoAdUnitIdIOS;

  friend void DescribeRecord(Engine::RecordSchema<AdsMediationSettings>& r);
};

struct AnalyticsSettings {
  std::string AppsFlyerId;
  std::string AppStoreId;
  std::string GooglePlayId;
  std::string AdjustId;
  std::string AppMetricaId;
  // GameAnalytics has three custom dimensions, each with its own list of permitted values, so a
  // value belongs in the list of the dimension it is sent under.
  std::vector<std::string> GameAnalyticsCustomDimensions01;
  std::vector<std::string> GameAnalyticsCustomDimensions02;
  std::vector<std::string> GameAnalyticsCustomDimensions03;
  std::vector<std::string> FacebookAppIds;

  friend void DescribeRecord(Engine::RecordSchema<AnalyticsSettings>& r);
};

struct RateUsEditor {
  // Numbering starts at 1, so a zero-initialised mode names no member; the field below therefore
  // needs its explicit default.
  enum class ePopupMode : int32_t { LevelLoad = 1, LevelComplete = 2 };

  // Levels at which the popup may appear.
  std::vector<int32_t> RateUsLevels;
  ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;
  bool IsRateUsEnabled = true;

  friend void DescribeRecord(Engine::RecordSchema<RateUsEditor>& r);
};

class GameSettings final : public SingletonScriptableObject<GameSettings> {
 public:
  static constexpr const char* kAssetPath = "config/GameSettings.json";

  GeneralSettings General;
  AdsMediationSettings AdsMediation;
  AnalyticsSettings Analytics;
  RateUsEditor RateUs;

  friend void DescribeRecord(Engine::RecordSchema<GameSettings>& r);
};

}  // namespace ZandrelSDKSlim

// Stands outside the namespace above because a specialisation of an Engine template cannot be
// declared inside an unrelated namespace.
template <>
struct Engine::EnumNames<ZandrelSDKSlim::eMediationNetworks> {
  using E = ZandrelSDKSlim::eMediationNetworks;
  static constexpr Engine::EnumName<E> Names[] = {
      {E::None, "None"},     {E::ironSource, "ironSource"}, {E::MAX, "MAX"},
      {E::HALVEX, "HALVEX"}, {E::CADRIN, "CADRIN"},         {E::ORVIC, "ORVIC"}};
};

template <>
struct Engine::EnumNames<ZandrelSDKSlim::RateUsEditor::ePopupMode> {
  using E = ZandrelSDKSlim::RateUsEditor::ePopupMode;
  // Pairs are matched by member, not by position, so the first entry carries the number 1 rather
  // than its index 0.
  static constexpr Engine::EnumName<E> Names[] = {{E::LevelLoad, "LevelLoad"},
                                                  {E::LevelComplete, "LevelComplete"}};
};
