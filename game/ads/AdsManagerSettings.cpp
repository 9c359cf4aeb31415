// Pushing this build's ad defaults into the remote values.
#include "game/ads/AdsManagerSettings.h"

#include "game/core/RemoteSettingsManager.h"

namespace ZandrelSDKSlim {

// Hands each field of the record to the remote value of the same name, reached through the
// RemoteSettingsManager singleton. The values go over as they are, with no range check on the
// counters and cool-downs. Nothing links the two sides but these lines, so a field added to the
// record needs its own line here as well as in DescribeRecord.
void AdsRemoteDefaults::Apply() const {
  FirebaseRemoteConfigBase& remote = RemoteSettingsManager::Instance().RemoteConfig();
  remote.IsAdsEnabled.SetToDefaultValue(IsAdsEnabled, false);
  remote.IsBannerEnabled.SetToDefaultValue(IsBannerEnabled, false);
  remote.IsInterstitialEnabled.SetToDefaultValue(IsInterstitialEnabled, false);
  remote.IsRewardVideosEnabled.SetToDefaultValue(IsRewardVideosEnabled, false);
  remote.InterstitalSessionStartEnabled.SetToDefaultValue(InterstitalSessionStartEnabled, false);
  remote.InterstitialLevelCompleteCounter.SetToDefaultValue(InterstitialLevelCompleteCounter,
                                                            false);
  remote.InterstitialLevelFailedCounter.SetToDefaultValue(InterstitialLevelFailedCounter, false);
  remote.InterstitialMinLevel.SetToDefaultValue(InterstitialMinLevel, false);
  remote.RewardVideoCoolDown.SetToDefaultValue(RewardVideoCoolDown, false);
  remote.InterstitialCoolDown.SetToDefaultValue(InterstitialCoolDown, false);
}

}  // namespace ZandrelSDKSlim
