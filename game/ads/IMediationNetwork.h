// What an ad-mediation adapter offers the ads manager. Every outcome of a request reaches the
// record the request was given, on the main thread.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/ads/BannerEvents.h"
#include "game/ads/IBanner.h"
#include "game/ads/IInterstitial.h"
#include "game/ads/IRewardVideo.h"
#include "game/ads/InterstitialEvents.h"
#include "game/ads/RewardVideoEvents.h"

namespace ZandrelSDKSlim {

class IMediationNetwork {
 public:
  virtual ~IMediationNetwork() = default;

  virtual bool IsInit() const = 0;
  virtual void SetIsInit(bool i_IsInit) = 0;
  // i_OnInitialized runs once the network reports that it is initialised.
  virtual void Init(std::function<void()> i_OnInitialized) = 0;
  virtual void OnValidate() = 0;
  // Fills a missing format part from the adapter's children.
  virtual void SetRefs() = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool IsRewardVideoAvailable() const = 0;
  virtual void ShowBanner(std::shared_ptr<BannerEvents> i_Events) = 0;
  virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) = 0;
  virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void OnApplicationPause(bool i_Paused) = 0;

  // Raised whenever an interstitial has loaded; raised once the adapter is initialised.
  virtual Engine::Event<>& OnInterstitialAdReadyEvent() = 0;
  virtual Engine::Event<>& OnInitializedCallback() = 0;

  // The format parts; null when the adapter has none.
  virtual IBanner* Banner() const = 0;
  virtual IInterstitial* Interstitial() const = 0;
  virtual IRewardVideo* RewardVideo() const = 0;
};

}  // namespace ZandrelSDKSlim
