// The mediation adapter's ad-unit identifiers and SDK key, from the project's ads settings: the
// Android identifiers on Android, the iOS ones elsewhere.
#pragma once

#include <string>

namespace ZandrelSDKSlim {

struct MAXAdUnits {
  static std::string SdkKey();
  static std::string Banner();
  static std::string Interstitial();
  static std::string RewardVideo();
};

}  // namespace ZandrelSDKSlim
