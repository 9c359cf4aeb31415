// The ad switches, read from and pushed into the remote value holder.
#include "game/core/AdsMediation.h"

#include "game/core/RemoteSettingsManager.h"

namespace ZandrelSDKSlim {
namespace {

// Fetched anew on every call, so AdsMediation keeps no values itself and all its instances read
// and write the same remote values. Each getter and setter below goes through here.
FirebaseRemoteConfigBase& Remote() { return RemoteSettingsManager::Instance().RemoteConfig(); }

}  // namespace

bool AdsMediation::IsAdsEnabled() const { return Remote().IsAdsEnabled.Value(); }
void AdsMediation::SetIsAdsEnabled(bool value) {
  // The second argument asks for the new default to be stored at once, and every setter here
  // passes true. Setting several values therefore asks for a store each time rather than one at
  // the end.
  Remote().IsAdsEnabled.SetToDefaultValue(value, true);
}
bool AdsMediation::IsBannerEnabled() const { return Remote().IsBannerEnabled.Value(); }
void AdsMediation::SetIsBannerEnabled(bool value) {
  Remote().IsBannerEnabled.SetToDefaultValue(value, true);
}
bool AdsMediation::IsInterstitialEnabled() const { return Remote().IsInterstitialEnabled.Value(); }
void AdsMediation::SetIsInterstitialEnabled(bool value) {
  Remote().IsInterstitialEnabled.SetToDefaultValue(value, true);
}
bool AdsMediation::IsRewardVideosEnabled() const { return Remote().IsRewardVideosEnabled.Value(); }
void AdsMediation::SetIsRewardVideosEnabled(bool value) {
  Remote().IsRewardVideosEnabled.SetToDefaultValue(value, true);
}
// The integer settings take the same path as the switches. No range is checked here, so a zero or
// negative number is passed on as given.
int AdsMediation::InterstitialMinLevel() const { return Remote().InterstitialMinLevel.Value(); }
void AdsMediation::SetInterstitialMinLevel(int value) {
  Remote().InterstitialMinLevel.SetToDefaultValue(value, true);
}
int AdsMediation::RewardVideoCoolDown() const { return Remote().RewardVideoCoolDown.Value(); }
void AdsMediation::SetRewardVideoCoolDown(int value) {
  Remote().RewardVideoCoolDown.SetToDefaultValue(value, true);
}
int AdsMediation::InterstitialCoolDown() const { return Remote().InterstitialCoolDown.Value(); }
void AdsMediation::SetInterstitialCoolDown(int value) {
  Remote().InterstitialCoolDown.SetToDefaultValue(value, true);
}

}  // namespace ZandrelSDKSlim
