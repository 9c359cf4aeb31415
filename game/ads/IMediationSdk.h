// The calls the mediation adapter makes of its ad SDK, as an interface of our own so the adapter
// runs over the local ad network (LocalAdNetwork) or any other SDK behind the same calls.
//
// Threads, as the adapter expects them: banner callbacks and the interstitial's loaded, load
// failed and failed-to-display callbacks arrive on the main thread; the interstitial's displayed
// and hidden callbacks and every rewarded callback may arrive on the SDK's own thread, and the
// adapter queues them to the main thread itself.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace ZandrelSDKSlim {

class IMediationSdk {
 public:
  using AdUnitCallback = std::function<void(const std::string& i_AdUnitId)>;
  using AdUnitErrorCallback = std::function<void(const std::string& i_AdUnitId, int i_ErrorCode)>;

  enum class BannerPosition { BottomCenter, TopCenter };

  struct BannerCallbacks {
    AdUnitErrorCallback LoadFailed;
    AdUnitCallback ScreenPresented;
    AdUnitCallback ScreenDismissed;
    AdUnitCallback Destroyed;
  };
  struct InterstitialCallbacks {
    AdUnitCallback Loaded;
    AdUnitErrorCallback LoadFailed;
    AdUnitErrorCallback FailedToDisplay;
    AdUnitCallback Displayed;
    AdUnitCallback Hidden;
  };
  struct RewardedCallbacks {
    AdUnitCallback Loaded;
    AdUnitErrorCallback LoadFailed;
    AdUnitErrorCallback FailedToDisplay;
    AdUnitCallback Displayed;
    AdUnitCallback Clicked;
    AdUnitCallback Hidden;
    AdUnitCallback ReceivedReward;
  };

  virtual ~IMediationSdk() = default;

  virtual void SetSdkKey(const std::string& i_Key) = 0;
  // i_OnInitialized arrives on the main thread once the SDK is ready.
  virtual void InitializeSdk(std::function<void()> i_OnInitialized) = 0;
  virtual bool IsInitialized() const = 0;

  // Callbacks are added, never replaced: the adapter and its parts each add their own.
  virtual void AddBannerCallbacks(BannerCallbacks i_Callbacks) = 0;
  virtual void AddInterstitialCallbacks(InterstitialCallbacks i_Callbacks) = 0;
  virtual void AddRewardedCallbacks(RewardedCallbacks i_Callbacks) = 0;

  virtual void CreateBanner(const std::string& i_AdUnitId, BannerPosition i_Position) = 0;
  virtual void DestroyBanner(const std::string& i_AdUnitId) = 0;
  virtual void ShowBanner(const std::string& i_AdUnitId) = 0;
  virtual void HideBanner(const std::string& i_AdUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& i_AdUnitId, Engine::Color i_Color) = 0;
  virtual void SetBannerPlacement(const std::string& i_AdUnitId,
                                  const std::string& i_Placement) = 0;

  virtual void LoadInterstitial(const std::string& i_AdUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& i_AdUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& i_AdUnitId, const std::string& i_Placement) = 0;

  virtual void LoadRewardedAd(const std::string& i_AdUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& i_AdUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) = 0;

  virtual void ShowMediationDebugger() = 0;
};

}  // namespace ZandrelSDKSlim
