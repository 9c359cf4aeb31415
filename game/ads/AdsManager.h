// The single entry to advertising: it decides when the mediation adapter is initialised (once the
// remote values are settled, or after a timeout), gates every banner, interstitial and rewarded
// request by the remote switches, keeps one reused callback record per ad kind, and starts the
// interstitial cool-down when an interstitial was shown or a rewarded video earned its reward.
// It also answers the game's rewarded-video helper (AdsHelperManager) while it exists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Subscription.h"
#include "game/ads/BannerEvents.h"
#include "game/ads/IMediationNetwork.h"
#include "game/ads/InterstitialEvents.h"
#include "game/ads/InterstitialHandler.h"
#include "game/ads/RewardVideoEvents.h"
#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"

namespace ZandrelSDKSlim {

class AdsInterstitialPreview;

class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr const char* kTypeName = "ZandrelSDKSlim.AdsManager";
  static constexpr int kExecutionOrder = eExecutionOrder::AdsManager;
  static constexpr float k_RVAvailbilityCounterCheckerTimer = 2.0f;

  using PlacementCallback = std::function<void(const std::string&)>;
  using FailedCallback = std::function<void(const std::string&, const IAdNetworkError&)>;
  using RewardCloseCallback = std::function<void(const std::string&, bool)>;

  // Every request of a kind starts from a copy of its global record, so a listener added here
  // hears every request of that kind.
  static inline BannerEvents BannerEventsGlobal;
  static inline InterstitialEvents InterstitialEventsGlobal;
  static inline RewardVideoEvents RewardVideoEventsGlobal;

  static inline Engine::Event<> OnAdsMediationInitialized;
  static inline Engine::Event<> OnBannerShown;
  static inline Engine::Event<> OnBannerHidden;
  static inline Engine::Event<bool> OnRewardVideoAvailabilityChange;

  AdsManager();
  ~AdsManager() override;

  // Forgets every handler of the global records (a test fixture's reset calls it).
  static void ResetGlobalRecords();

  // Editor-set values.
  bool AutoShowBanner = true;
  float BannerDelayStart = 1.0f;
  int RemoteConfigTimeoutSeconds = 0;
  bool ShowInterstitialPreview = true;
  // Until the analytics layer reports level ends itself, the manager can follow the session's
  // level events and ask the pacing at each end.
  bool TriggerInterstitialsAtLevelEnd = false;

  void SetInterstitialPreview(AdsInterstitialPreview* i_Preview);
  // The adapter; found among the children (the first MAXMediation, inactive ones included) when
  // none was set before the manager woke.
  void SetMediationNetwork(Engine::Component* i_Adapter);
  IMediationNetwork* MediationNetwork() const;

  bool IsInit() const { return m_IsInit; }
  InterstitialHandler& Interstitials() { return m_InterstitialHandler; }
  bool WasInitMediationCalled() const { return m_WasInitMediationCalled; }

  // Gated operations (see the table in docs/ads.md).
  void ShowBanner(PlacementCallback i_Shown, const std::string& i_PlacementId,
                  PlacementCallback i_Hidden, FailedCallback i_Failed,
                  PlacementCallback i_Destroyed);
  void HideBanner();
  void DestroyBanner();
  void LoadInterstitial();
  void ShowInterstitial(PlacementCallback i_Shown, const std::string& i_PlacementId,
                        PlacementCallback i_Open, PlacementCallback i_Close,
                        FailedCallback i_ShownFail);
  void ShowRewardVideo(PlacementCallback i_Success, const std::string& i_PlacementId,
                       PlacementCallback i_Open, RewardCloseCallback i_Close,
                       FailedCallback i_Fail);
  // i_Success when the video ended with its reward, i_Fail otherwise (also when it failed to
  // display, so a caller always hears one answer per shown request).
  void ShowRewardVideo(std::function<void()> i_Success, std::function<void()> i_Fail,
                       const std::string& i_PlacementId);

  bool IsInterstitialLoaded() const;
  bool IsRewardVideoLoaded() const;
  bool IsAdsMediationRemotelyEnabled() const;
  bool IsBannerRemotelyEnabled() const;
  bool IsInterstitialRemotelyEnabled() const;
  bool IsRewardVideoRemotelyEnabled() const;
  void ShowMediationDebugPanel();

  void InvokeInterstitialShown() { ShowInterstitial({}, "None", {}, {}, {}); }
  void InvokeBannerShown() { ShowBanner({}, "None", {}, {}, {}); }
  void InvokeBannerHidden() { HideBanner(); }
  void InvokeDestroyBanner() { DestroyBanner(); }
  void ShowInterstitialTimedBased_Debug();
  void ShowInterstitialNormal_Debug();
  void ShowRewardVideo_Debug() { ShowRewardVideo(std::function<void()>{}, {}, "Debug"); }

  // Starts the adapter once (the remote values arrived, or the timeout ran out).
  void InitMediation();
  void RemoteConfigTimeout();
  virtual void ShowInterstitialOnLaunch();
  // A level ended and an interstitial may follow: the handler's rules (cool-down, pacing,
  // time-based or per level end, as the remote values say) decide whether one shows.
  void RequestInterstitial(InterstitialHandler::InterstitialType i_Type);

 protected:
  void OnAwakeEvent() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class RewardVideoSource;

  void onAdsMediationInitialized();
  Engine::Routine delayedStart(float i_Delay);

  Engine::Ref<Engine::Component> m_Adapter;
  Engine::Ref<AdsInterstitialPreview> m_AdsInterstitialPreview;
  bool m_IsInit = false;
  InterstitialHandler m_InterstitialHandler;
  std::shared_ptr<BannerEvents> m_BannerEventsDummy = std::make_shared<BannerEvents>();
  std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy =
      std::make_shared<InterstitialEvents>();
  std::shared_ptr<RewardVideoEvents> m_RewardVideoCallbacksDummy =
      std::make_shared<RewardVideoEvents>();
  float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
  bool m_RVAvailabilityState = false;
  bool m_WasInitMediationCalled = false;

  Engine::RoutineHandle m_Timeout;
  std::vector<Engine::Subscription> m_Subscriptions;
  Engine::ListenerId m_LaunchListener = 0;
  uint64_t m_GlobalListeners[4] = {0, 0, 0, 0};
  std::shared_ptr<RewardVideoSource> m_RewardSource;
};

}  // namespace ZandrelSDKSlim
