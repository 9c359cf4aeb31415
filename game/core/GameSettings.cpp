// The JSON fields of the records in GameSettings.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/GameSettings.h"

namespace ZandrelSDKSlim {

// Ties each settings member to the key it has in the JSON asset. GameSettings is the root and
// names four branches, each described by its own overload, so a nested record is handled by the
// function for its type. The keys are plain strings apart from the member names: a member can be
// renamed freely, but a changed key no longer matches existing assets. No field here sets a range.
void DescribeRecord(Engine::RecordSchema<GeneralSettings>& r) {
  r.Field("IsDebugEnabled", &GeneralSettings::IsDebugEnabled);
}

void DescribeRecord(Engine::RecordSchema<AdsMediationSettings>& r) {
  // The header pairs each network's value with a name, so a new network needs an entry there too.
  r.Field("MediationNetworks", &AdsMediationSettings::MediationNetworks);
  r.Field("MAXSDKKey", &AdsMediationSettings::MAXSDKKey);
  r.Field("MAXBannerAdUnitIdAndroid", &AdsMediationSettings::MAXBannerAdUnitIdAndroid);
  r.Field("MAXBannerAdUnitIdIOS", &AdsMediationSettings::MAXBannerAdUnitIdIOS);
  r.Field("MAXInterstitialAdUnitIdAndroid", &AdsMediationSettings::MAXInterstitialAdUnitIdAndroid);
  r.Field("MAXInterstitialAdUnitIdIOS", &AdsMediationSettings::MAXInterstitialAdUnitIdIOS);
  r.Field("MAXRewardVideoAdUnitIdAndroid", &AdsMediationSettings::MAXRewardVideoAdUnitIdAndroid);
  r.Field("MAXRewardVideoAdUnitIdIOS", &AdsMediationSettings::MAXRewardVideoAdUnitIdIOS);
}

void DescribeRecord(Engine::RecordSchema<AnalyticsSettings>& r) {
  r.Field("AppsFlyerId", &AnalyticsSettings::AppsFlyerId);
  r.Field("AppStoreId", &AnalyticsSettings::AppStoreId);
  r.Field("GooglePlayId", &AnalyticsSettings::GooglePlayId);
  r.Field("AdjustId", &AnalyticsSettings::AdjustId);
  r.Field("AppMetricaId", &AnalyticsSettings::AppMetricaId);
  // The three dimension lists are separate fields, and each keeps its own key.
  r.Field("GameAnalyticsCustomDimensions01", &AnalyticsSettings::GameAnalyticsCustomDimensions01);
  r.Field("GameAnalyticsCustomDimensions02", &AnalyticsSettings::GameAnalyticsCustomDimensions02);
  r.Field("GameAnalyticsCustomDimensions03", &AnalyticsSettings::GameAnalyticsCustomDimensions03);
  r.Field("FacebookAppIds", &AnalyticsSettings::FacebookAppIds);
}

void DescribeRecord(Engine::RecordSchema<RateUsEditor>& r) {
  r.Field("RateUsLevels", &RateUsEditor::RateUsLevels);
  // Its enum starts at 1, so 0 is not one of its named modes.
  r.Field("RateUsPopupMode", &RateUsEditor::RateUsPopupMode);
  r.Field("IsRateUsEnabled", &RateUsEditor::IsRateUsEnabled);
}

// A new settings branch needs a line here besides its member.
void DescribeRecord(Engine::RecordSchema<GameSettings>& r) {
  r.Field("General", &GameSettings::General);
  r.Field("AdsMediation", &GameSettings::AdsMediation);
  r.Field("Analytics", &GameSettings::Analytics);
  r.Field("RateUs", &GameSettings::RateUs);
}

}  // namespace ZandrelSDKSlim
