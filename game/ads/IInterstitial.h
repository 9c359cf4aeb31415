// A mediation adapter's interstitial part.
#pragma once

#include <memory>

#include "game/ads/InterstitialEvents.h"

namespace ZandrelSDKSlim {

// The contract for one full-screen format: ask whether an ad is available, then show it with a
// shared event record that carries the outcome back; loading is requested separately.
class IInterstitial {
 public:
  virtual ~IInterstitial() = default;
  virtual void Initialize() = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void SimulateShownSuccessAndClose() = 0;
  virtual void SimulateFailedInterstitialLoad() = 0;
};

}  // namespace ZandrelSDKSlim
