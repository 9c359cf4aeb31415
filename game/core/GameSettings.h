// The project settings asset ("config/GameSettings.json"): the debug switch that turns the log on
// or off, the ad network's identifiers, the analytics services' identifiers and the rate-us
// levels. Values are per build; the code only fixes their shape and defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/core/SingletonScriptableObject.h"

namespace ZandrelSDKSlim {

struct GeneralSettings {
  // The engine's log is written only while this is on.
  bool IsDebugEnabled = true;

  template <class V>
  void Visit(V& v) {
    v("IsDebugEnabled", IsDebugEnabled);
  }
};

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

  template <class V>
  void Visit(V& v) {
    v("MediationNetworks", MediationNetworks);
    v("MAXSDKKey", MAXSDKKey);
    v("MAXBannerAdUnitIdAndroid", MAXBannerAdUnitIdAndroid);
    v("MAXBannerAdUnitIdIOS", MAXBannerAdUnitIdIOS);
    v("MAXInterstitialAdUnitIdAndroid", MAXInterstitialAdUnitIdAndroid);
    v("MAXInterstitialAdUnitIdIOS", MAXInterstitialAdUnitIdIOS);
    v("MAXRewardVideoAdUnitIdAndroid", MAXRewardVideoAdUnitIdAndroid);
    v("MAXRewardVideoAdUnitIdIOS", MAXRewardVideoAdUnitIdIOS);
  }
};

struct AnalyticsSettings {
  std::string AppsFlyerId;
  std::string AppStoreId;
  std::string GooglePlayId;
  std::string AdjustId;
  std::string AppMetricaId;
  std::vector<std::string> GameAnalyticsCustomDimensions01;
  std::vector<std::string> GameAnalyticsCustomDimensions02;
  std::vector<std::string> GameAnalyticsCustomDimensions03;
  std::vector<std::string> FacebookAppIds;

  template <class V>
  void Visit(V& v) {
    v("AppsFlyerId", AppsFlyerId);
    v("AppStoreId", AppStoreId);
    v("GooglePlayId", GooglePlayId);
    v("AdjustId", AdjustId);
    v("AppMetricaId", AppMetricaId);
    v("GameAnalyticsCustomDimensions01", GameAnalyticsCustomDimensions01);
    v("GameAnalyticsCustomDimensions02", GameAnalyticsCustomDimensions02);
    v("GameAnalyticsCustomDimensions03", GameAnalyticsCustomDimensions03);
    v("FacebookAppIds", FacebookAppIds);
  }
};

struct RateUsEditor {
  enum class ePopupMode : int32_t { LevelLoad = 1, LevelComplete = 2 };

  // Levels at which the popup may appear.
  std::vector<int32_t> RateUsLevels;
  ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;
  bool IsRateUsEnabled = true;

  template <class V>
  void Visit(V& v) {
    v("RateUsLevels", RateUsLevels);
    v("RateUsPopupMode", RateUsPopupMode);
    v("IsRateUsEnabled", IsRateUsEnabled);
  }
};

class GameSettings final : public SingletonScriptableObject<GameSettings> {
 public:
  static constexpr const char* kAssetPath = "config/GameSettings.json";

  GeneralSettings General;
  AdsMediationSettings AdsMediation;
  AnalyticsSettings Analytics;
  RateUsEditor RateUs;

  template <class V>
  void Visit(V& v) {
    v("General", General);
    v("AdsMediation", AdsMediation);
    v("Analytics", Analytics);
    v("RateUs", RateUs);
  }
};

}  // namespace ZandrelSDKSlim

template <>
struct ZandrelSDKSlim::EnumNames<ZandrelSDKSlim::eMediationNetworks> {
  using E = ZandrelSDKSlim::eMediationNetworks;
  static constexpr std::array kMembers{GG_ENUM_MEMBER(E, None),   GG_ENUM_MEMBER(E, ironSource),
                                       GG_ENUM_MEMBER(E, MAX),    GG_ENUM_MEMBER(E, HALVEX),
                                       GG_ENUM_MEMBER(E, CADRIN), GG_ENUM_MEMBER(E, ORVIC)};
};

template <>
struct ZandrelSDKSlim::EnumNames<ZandrelSDKSlim::RateUsEditor::ePopupMode> {
  using E = ZandrelSDKSlim::RateUsEditor::ePopupMode;
  static constexpr std::array kMembers{GG_ENUM_MEMBER(E, LevelLoad),
                                       GG_ENUM_MEMBER(E, LevelComplete)};
};
