// Reading the ad-unit identifiers of the running platform.
#include "game/ads/MAXAdUnits.h"

#include "engine/platform/Application.h"
#include "game/core/GameSettings.h"

namespace ZandrelSDKSlim {
namespace {

// Reads the ad-unit identifiers and the SDK key from the game settings at each call and keeps no
// copy. The three formats hand pick a pair of member pointers, so the platform is tested in one
// place and only the chosen field is read. Without a settings instance each result is an empty
// string.
std::string pick(const std::string AdsMediationSettings::*i_Android,
                 const std::string AdsMediationSettings::*i_IOS) {
  const GameSettings* settings = GameSettings::Instance();
  if (settings == nullptr) return {};
  const bool android = Engine::Application::platform() == Engine::RuntimePlatform::Android;
  return settings->AdsMediation.*(android ? i_Android : i_IOS);
}

}  // namespace

// The key is one field for both platforms, so it does not go through pick.
std::string MAXAdUnits::SdkKey() {
  const GameSettings* settings = GameSettings::Instance();
  return settings != nullptr ? settings->AdsMediation.MAXSDKKey : std::string();
}

std::string MAXAdUnits::Banner() {
  return pick(&AdsMediationSettings::MAXBannerAdUnitIdAndroid,
              &AdsMediationSettings::MAXBannerAdUnitIdIOS);
}

std::string MAXAdUnits::Interstitial() {
  return pick(&AdsMediationSettings::MAXInterstitialAdUnitIdAndroid,
              &AdsMediationSettings::MAXInterstitialAdUnitIdIOS);
}

std::string MAXAdUnits::RewardVideo() {
  return pick(&AdsMediationSettings::MAXRewardVideoAdUnitIdAndroid,
              &AdsMediationSettings::MAXRewardVideoAdUnitIdIOS);
}

}  // namespace ZandrelSDKSlim
