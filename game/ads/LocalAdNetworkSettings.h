// How the local ad network behaves ("ads/network.json"): how long it takes to initialise and to
// load, how often it fills a request, how often a show fails, the errors it reports, and how its
// ads look on screen (how long before an interstitial can be closed, how long a rewarded video
// runs). The command line can override the fill rate and the latency for one run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"

#include "engine/assets/AssetLimits.h"

namespace ZandrelSDKSlim {

struct LocalAdNetworkError {
  int Code = 0;
  std::string Description;

  friend void DescribeRecord(Engine::RecordSchema<LocalAdNetworkError>& r) {
    r.Field("Code", &LocalAdNetworkError::Code);
    r.Field("Description", &LocalAdNetworkError::Description).NonEmpty();
  }
};

struct LocalAdNetworkSettings {
  static constexpr const char* kAssetPath = "ads/network.json";

  // Seconds (real time; simulated in headless runs) until the network reports it is ready.
  float InitLatencySeconds = 1.0f;
  // A load answers after a latency drawn uniformly between these.
  float LoadLatencyMinSeconds = 0.5f;
  float LoadLatencyMaxSeconds = 2.0f;
  // Share of load requests that bring an ad (0 … 1).
  float FillRate = 0.9f;
  // Share of shows of a ready ad that fail to display (0 … 1).
  float DisplayFailureRate = 0.0f;
  // The network never reports that it is ready (to try the manager's fallbacks).
  bool NeverInitializes = false;
  // Seed of the network's own draws (fill, latency, failures), mixed with the game's seed.
  uint64_t Seed = 1;
  // Errors of a load that brought nothing (one drawn per failure) and of a failed display.
  std::vector<LocalAdNetworkError> LoadErrors{{204, "No fill"}};
  LocalAdNetworkError DisplayError{-23, "Ad failed to display"};
  // On screen: the interstitial's close control appears after this many seconds; the rewarded
  // video runs this long and can be skipped (without reward) after RewardedSkipAfterSeconds.
  float InterstitialCloseAfterSeconds = 3.0f;
  float RewardedVideoSeconds = 8.0f;
  float RewardedSkipAfterSeconds = 3.0f;

  friend void DescribeRecord(Engine::RecordSchema<LocalAdNetworkSettings>& r) {
    r.Field("InitLatencySeconds", &LocalAdNetworkSettings::InitLatencySeconds)
        .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
    r.Field("LoadLatencyMinSeconds", &LocalAdNetworkSettings::LoadLatencyMinSeconds)
        .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
    r.Field("LoadLatencyMaxSeconds", &LocalAdNetworkSettings::LoadLatencyMaxSeconds)
        .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
    r.Field("FillRate", &LocalAdNetworkSettings::FillRate).Range(0.0f, 1.0f);
    r.Field("DisplayFailureRate", &LocalAdNetworkSettings::DisplayFailureRate).Range(0.0f, 1.0f);
    r.Field("NeverInitializes", &LocalAdNetworkSettings::NeverInitializes);
    r.Field("Seed", &LocalAdNetworkSettings::Seed);
    r.Field("LoadErrors", &LocalAdNetworkSettings::LoadErrors).NonEmpty();
    r.Field("DisplayError", &LocalAdNetworkSettings::DisplayError);
    r.Field("InterstitialCloseAfterSeconds", &LocalAdNetworkSettings::InterstitialCloseAfterSeconds)
        .Min(0.0f);
    r.Field("RewardedVideoSeconds", &LocalAdNetworkSettings::RewardedVideoSeconds)
        .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
    r.Field("RewardedSkipAfterSeconds", &LocalAdNetworkSettings::RewardedSkipAfterSeconds)
        .Min(0.0f);
    r.Check(
        [](const LocalAdNetworkSettings& s) {
          return s.LoadLatencyMinSeconds <= s.LoadLatencyMaxSeconds;
        },
        "LoadLatencyMinSeconds must not exceed LoadLatencyMaxSeconds");
  }
};

}  // namespace ZandrelSDKSlim
