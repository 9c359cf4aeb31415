// The ad switches and pacing values of the configuration, as a view over the remote values:
// reading gives the value in force; writing makes the written value that remote value's default
// and stores it at once.
#pragma once

namespace ZandrelSDKSlim {

class AdsMediation {
 public:
  bool IsAdsEnabled() const;
  void SetIsAdsEnabled(bool value);
  bool IsBannerEnabled() const;
  void SetIsBannerEnabled(bool value);
  bool IsInterstitialEnabled() const;
  void SetIsInterstitialEnabled(bool value);
  bool IsRewardVideosEnabled() const;
  void SetIsRewardVideosEnabled(bool value);
  int InterstitialMinLevel() const;
  void SetInterstitialMinLevel(int value);
  int RewardVideoCoolDown() const;
  void SetRewardVideoCoolDown(int value);
  int InterstitialCoolDown() const;
  void SetInterstitialCoolDown(int value);
};

}  // namespace ZandrelSDKSlim
