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

// Gathers the project's settings into one asset record, GameSettings, with a nested record for
// each topic. Each record pairs its members with their asset keys in a DescribeRecord friend, and
// GameSettings describes the nested records in turn, so a value is reached by joining the keys, as
// in /General/IsDebugEnabled. The name tables at the end give the two enumerations their text
// forms.
struct GeneralSettings {
  // The engine's log is written only while this is on.
  bool IsDebugEnabled = true;

  // As a friend defined inside the class, this is found only through its argument's type, so a
  // call needs a RecordSchema of this record.
  friend void DescribeRecord(Engine::RecordSchema<GeneralSettings>& r) {
    r.Field("IsDebugEnabled", &GeneralSettings::IsDebugEnabled);
  }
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

// Only MAX has credentials here: one SDK key, and a separate ad unit for each format (banner,
// interstitial, rewarded video) on each platform. Choosing another network in MediationNetworks
// leaves these fields unchanged.
struct AdsMediationSettings {
  eMediationNetworks MediationNetworks = eMediationNetworks::MAX;
  std::string MAXSDKKey;
  std::string MAXBannerAdUnitIdAndroid;
  std::string MAXBannerAdUnitIdIOS;
  std::string MAXInterstitialAdUnitIdAndroid;
  std::string MAXInterstitialAdUnitIdIOS;
  std::string MAXRewardVideoAdUnitIdAndroid;
  std::string MAXRewardVideoAdUnitIdIOS;

  friend void DescribeRecord(Engine::RecordSchema<AdsMediationSettings>& r) {
    r.Field("MediationNetworks", &AdsMediationSettings::MediationNetworks);
    // The key text is independent of the member's name: renaming the member alone leaves existing
    // assets readable, while changing the text means changing the assets as well.
    r.Field("MAXSDKKey", &AdsMediationSettings::MAXSDKKey);
    r.Field("MAXBannerAdUnitIdAndroid", &AdsMediationSettings::MAXBannerAdUnitIdAndroid);
    r.Field("MAXBannerAdUnitIdIOS", &AdsMediationSettings::MAXBannerAdUnitIdIOS);
    r.Field("MAXInterstitialAdUnitIdAndroid",
            &AdsMediationSettings::MAXInterstitialAdUnitIdAndroid);
    r.Field("MAXInterstitialAdUnitIdIOS", &AdsMediationSettings::MAXInterstitialAdUnitIdIOS);
    r.Field("MAXRewardVideoAdUnitIdAndroid", &AdsMediationSettings::MAXRewardVideoAdUnitIdAndroid);
    r.Field("MAXRewardVideoAdUnitIdIOS", &AdsMediationSettings::MAXRewardVideoAdUnitIdIOS);
  }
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

  friend void DescribeRecord(Engine::RecordSchema<AnalyticsSettings>& r) {
    r.Field("AppsFlyerId", &AnalyticsSettings::AppsFlyerId);
    r.Field("AppStoreId", &AnalyticsSettings::AppStoreId);
    r.Field("GooglePlayId", &AnalyticsSettings::GooglePlayId);
    r.Field("AdjustId", &AnalyticsSettings::AdjustId);
    r.Field("AppMetricaId", &AnalyticsSettings::AppMetricaId);
    r.Field("GameAnalyticsCustomDimensions01", &AnalyticsSettings::GameAnalyticsCustomDimensions01);
    r.Field("GameAnalyticsCustomDimensions02", &AnalyticsSettings::GameAnalyticsCustomDimensions02);
    r.Field("GameAnalyticsCustomDimensions03", &AnalyticsSettings::GameAnalyticsCustomDimensions03);
    r.Field("FacebookAppIds", &AnalyticsSettings::FacebookAppIds);
  }
};

struct RateUsEditor {
  // Numbering starts at 1, so a zero-initialised mode names no member; the field below therefore
  // needs its explicit default.
  enum class ePopupMode : int32_t { LevelLoad = 1, LevelComplete = 2 };

  // Levels at which the popup may appear.
  std::vector<int32_t> RateUsLevels;
  ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;
  bool IsRateUsEnabled = true;

  friend void DescribeRecord(Engine::RecordSchema<RateUsEditor>& r) {
    r.Field("RateUsLevels", &RateUsEditor::RateUsLevels);
    r.Field("RateUsPopupMode", &RateUsEditor::RateUsPopupMode);
    r.Field("IsRateUsEnabled", &RateUsEditor::IsRateUsEnabled);
  }
};

// Passes itself to its base as the template argument, which ties the singleton base to this type.
class GameSettings final : public SingletonScriptableObject<GameSettings> {
 public:
  static constexpr const char* kAssetPath = "config/GameSettings.json";

  GeneralSettings General;
  AdsMediationSettings AdsMediation;
  AnalyticsSettings Analytics;
  RateUsEditor RateUs;

  // A new branch needs a line here as well as a member; without it the schema does not know the
  // branch, and it keeps its defaults.
  friend void DescribeRecord(Engine::RecordSchema<GameSettings>& r) {
    r.Field("General", &GameSettings::General);
    r.Field("AdsMediation", &GameSettings::AdsMediation);
    r.Field("Analytics", &GameSettings::Analytics);
    r.Field("RateUs", &GameSettings::RateUs);
  }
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
