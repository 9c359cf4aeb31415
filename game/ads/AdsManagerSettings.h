// The ads manager's editor-set values ("ads/ads.json") and this build's defaults of the remote ad
// switches: a default replaces the built-in one but never a value the remote service stored.
#pragma once

#include "engine/assets/RecordSchema.h"

#include "engine/assets/AssetLimits.h"

namespace ZandrelSDKSlim {

struct AdsRemoteDefaults {
  // The built-in defaults unless the asset names others.
  bool IsAdsEnabled = true;
  bool IsBannerEnabled = false;
  bool IsInterstitialEnabled = false;
  bool IsRewardVideosEnabled = true;
  bool InterstitalSessionStartEnabled = false;
  int InterstitialLevelCompleteCounter = 0;
  int InterstitialLevelFailedCounter = 0;
  int InterstitialMinLevel = 0;
  int RewardVideoCoolDown = 0;
  int InterstitialCoolDown = 0;

  // Makes these the remote values' defaults (stored remote values stay in force).
  void Apply() const;

  friend void DescribeRecord(Engine::RecordSchema<AdsRemoteDefaults>& r) {
    r.Field("IsAdsEnabled", &AdsRemoteDefaults::IsAdsEnabled);
    r.Field("IsBannerEnabled", &AdsRemoteDefaults::IsBannerEnabled);
    r.Field("IsInterstitialEnabled", &AdsRemoteDefaults::IsInterstitialEnabled);
    r.Field("IsRewardVideosEnabled", &AdsRemoteDefaults::IsRewardVideosEnabled);
    r.Field("InterstitalSessionStartEnabled", &AdsRemoteDefaults::InterstitalSessionStartEnabled);
    r.Field("InterstitialLevelCompleteCounter",
            &AdsRemoteDefaults::InterstitialLevelCompleteCounter);
    r.Field("InterstitialLevelFailedCounter", &AdsRemoteDefaults::InterstitialLevelFailedCounter);
    r.Field("InterstitialMinLevel", &AdsRemoteDefaults::InterstitialMinLevel);
    r.Field("RewardVideoCoolDown", &AdsRemoteDefaults::RewardVideoCoolDown);
    r.Field("InterstitialCoolDown", &AdsRemoteDefaults::InterstitialCoolDown);
  }
};

struct AdsManagerSettings {
  static constexpr const char* kAssetPath = "ads/ads.json";

  bool AutoShowBanner = true;
  float BannerDelayStart = 1.0f;
  int RemoteConfigTimeoutSeconds = 0;
  bool ShowInterstitialPreview = true;
  // The demo player's chance to watch a video at a level-complete screen that offers one.
  float DemoWatchChance = 0.5f;
  AdsRemoteDefaults RemoteDefaults;

  friend void DescribeRecord(Engine::RecordSchema<AdsManagerSettings>& r) {
    r.Field("AutoShowBanner", &AdsManagerSettings::AutoShowBanner);
    r.Field("BannerDelayStart", &AdsManagerSettings::BannerDelayStart)
        .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
    r.Field("RemoteConfigTimeoutSeconds", &AdsManagerSettings::RemoteConfigTimeoutSeconds)
        .Range(0, static_cast<int>(Engine::AssetLimits::kLongestWaitSeconds));
    r.Field("ShowInterstitialPreview", &AdsManagerSettings::ShowInterstitialPreview);
    r.Field("DemoWatchChance", &AdsManagerSettings::DemoWatchChance).Range(0.0f, 1.0f);
    r.Field("RemoteDefaults", &AdsManagerSettings::RemoteDefaults);
  }
};

}  // namespace ZandrelSDKSlim
