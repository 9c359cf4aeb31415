// The analytics manager of the framework: reports the game's life to the four outside analytics
// services (app events, design and progression events, in-app events, and the always-sent
// AppMetrica events): the app launch, each level's start, completion, failure and continue,
// every advertisement shown or failed, the rate-us answers and a few one-off actions, and tags the
// user with the remote configuration's version. At a level's load and completion it tries the
// rate-us popup, and at a level's end an interstitial. It never reads anything back.
//
// Each service is an Engine::Analytics::AnalyticsService: one adapter over the current sink
// (the local events store in the game), so what every service was told can be read back with
// `glyph-gauntlet events`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Subscription.h"
#include "game/core/GameSettings.h"
#include "game/core/ILevelAnalytics.h"
#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"
#include "game/services/eAnalyticsServices.h"
#include "game/services/kv.h"

namespace ZR::Game::Managers {
class AnalyticsManager;
}

namespace ZandrelSDKSlim {

class AnalyticsManagerBase : public Singleton<ZR::Game::Managers::AnalyticsManager>,
                             public ILevelAnalytics {
 public:
  static constexpr int kExecutionOrder = eExecutionOrder::AnalyticsManager;

  static constexpr const char* k_AM_LevelStart = "level_start";
  static constexpr const char* k_AM_LevelFinish = "level_finish";
  static constexpr const char* k_AM_RateUs = "rate_us";
  static constexpr const char* k_AM_AdsWatched = "video_ads_watch";
  static constexpr const char* k_AF_AppLaunch = "app_launch";
  static constexpr const char* k_AF_AdRewardVideo = "ad_reward";
  static constexpr const char* k_AF_AdInterstitial = "ad_intersititial";  // spelled so
  static constexpr const char* k_AF_AdBanner = "ad_banner";
  static constexpr const char* k_AdShow = "ad_show";
  static constexpr const char* k_Type = "Type";
  static constexpr const char* k_Placement = "Placement";
  static constexpr const char* k_Success = "Success";
  // The network named in the in-app ad events, whatever mediation is active.
  static constexpr const char* k_AFNetwork = "ironSource";
  // Seconds from scheduling the launch event to sending it.
  static constexpr float k_LaunchEventDelay = 2.0f;
  // The preference that keeps this install's device identifier.
  static constexpr const char* k_DeviceIdKey = "DeviceUniqueIdentifier";

  // The names the services' events are stored under.
  static constexpr const char* k_ServiceFacebook = "Facebook";
  static constexpr const char* k_ServiceGameAnalytics = "GameAnalytics";
  static constexpr const char* k_ServiceAppsFlyer = "AppsFlyer";
  static constexpr const char* k_ServiceAppMetrica = "AppMetrica";

  // The kinds of interstitial a level end asks for (the interstitial handler's numbers).
  enum class eInterstitialRequest : int32_t { LevelFailed = 0, LevelCompleted = 1, TimeBased = 2 };

  // Raised by OnFirebaseInitialized(); the remote settings manager's request hangs on it.
  static inline Engine::Event<> OnFirebaseInitializedEvent;
  // Raised at a level end when an interstitial should be tried; the ads manager subscribes and
  // runs its interstitial handler with the kind.
  static inline Engine::Event<eInterstitialRequest> OnInterstitialRequested;

  // Editor-set (assets/config/Analytics.json).
  bool SendGameLaunchEvent = true;
  bool SendGameLaunchEventAppsFlyer = false;
  bool SendAdsEventsAppsFlyer = false;
  eAnalyticsServices AnalyticsServices = eAnalyticsServices::ALL;
  // The stored level counts from 0: reported levels are the stored level + 1.
  bool IsCurrentLevelZeroBased = true;

  bool IsGoogleAnalyticsEnabled() const { return Has(eAnalyticsServices::GoogleAnalytics); }
  bool IsFirebaseAnalyticsEnabled() const { return Has(eAnalyticsServices::Firebase); }
  bool IsGameAnalyticsEnabled() const { return Has(eAnalyticsServices::GameAnalytics); }
  bool IsFacebookAnalyticsEnabled() const { return Has(eAnalyticsServices::Facebook); }
  bool IsAppsFlyerEnabled() const;
  bool IsAdjustEnabled() const;
  bool IsAppMetricaEnabled() const;
  // The stored current and best levels, + 1 when IsCurrentLevelZeroBased.
  int CurrentLevel() const;
  int HighScoreLevel() const;

  bool IsFirebaseInitialized() const { return m_IsFirebaseInitialized; }
  bool IsGameAnalyticsInitialized() const { return m_IsGameAnalyticsInitialized; }
  bool IsFacebookAnalyticsInitialized() const { return m_IsFacebookAnalyticsInitialized; }
  bool IsAppsFlyerInitialized() const { return m_IsAppsFlyerInitialized; }

  // --- the session manager's reports ---------------------------------------------------------
  void LevelLoaded() override;
  void LevelStarted() override;
  void LevelCompleted() override;
  void LevelContinued() override;
  void LevelFailed() override;

  // --- senders ---------------------------------------------------------------------------------
  void LogEvent(const std::string& i_EventCategory, const std::string& i_EventAction,
                const std::string& i_EventLabel, std::int64_t i_Value,
                const std::vector<kv>& i_FirebaseEventTypes = {});
  void LogGameAnalyticsEvent(const std::string& i_EventCategory, const std::string& i_EventAction,
                             const std::string& i_EventLabel, std::int64_t i_Value);
  void LogAppsFlyerEvent(const std::string& i_EventName,
                         const std::vector<std::pair<std::string, std::string>>& i_Values);
  void LogAppMetricaEvent(
      const std::string& i_EventName,
      const std::vector<std::pair<std::string, nlohmann::ordered_json>>& i_KeyPairs = {});
  // Only the first value of each key is kept and sent.
  void SetProperty(const std::string& i_Key, const std::string& i_Value);

  void LogAppLaunchEvent();
  void LogRateUsEvent(const std::string& i_RateUsResult);
  void LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars);
  void LogOpenUrlEvent();
  void LogLevelProgress(const std::vector<kv>& i_Parameters);
  void LogOpenFromNotification(const std::string& i_Name);

  // The remote-configuration service is ready: raises OnFirebaseInitializedEvent (once).
  void OnFirebaseInitialized();
  // The remote values settled: tags the user with the configuration version.
  void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);

  // --- advertisement events --------------------------------------------------------------------
  void LogBannerShownSuccess(const std::string& i_PlacementName);
  void LogBannerShownFailed(const std::string& i_PlacementName, int i_ErrorCode,
                            const std::string& i_ErrorDescription);
  void LogInterstitialShownSuccess(const std::string& i_PlacementName);
  void LogInterstitialShownFailed(const std::string& i_PlacementName, int i_ErrorCode,
                                  const std::string& i_ErrorDescription);
  void LogRewardVideoShownSuccess(const std::string& i_PlacementName);
  void LogRewardVideoShownFailed(const std::string& i_PlacementName, int i_ErrorCode,
                                 const std::string& i_ErrorDescription);

  // Subscribes the six advertisement loggers to the ads manager's global callback records (a
  // banner record with ShownEvent and FailedEvent, an interstitial record with ShownEvent and
  // ShownFailEvent, a rewarded-video record with SuccessEvent and FailEvent; failures carry an
  // error with getCode() and getDescription()). The subscriptions live as long as this manager.
  template <class BannerRecord, class InterstitialRecord, class RewardVideoRecord>
  void SubscribeAdEvents(BannerRecord& i_Banner, InterstitialRecord& i_Interstitial,
                         RewardVideoRecord& i_RewardVideo);

  // This install's device identifier (made once, kept in the preferences).
  static std::string DeviceUniqueIdentifier();

 protected:
  AnalyticsManagerBase() = default;

  void OnAwakeEvent() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  // Hooks of the services (nothing to do for the local stand-ins).
  virtual void InitFirebase() {}
  virtual void LogScreen(const std::string&) {}
  virtual void OnGameAnalyticsInitialized() {}
  virtual void OnFacebookAnalyticsInitialized() {}

 private:
  // One kind of advertisement as its events name it.
  struct AdKind {
    const char* Action;          // the LogEvent action
    const char* Type;            // the Type parameter
    const char* SuccessTrue;     // the label and Success value of a shown ad
    const char* SuccessFalse;    // and of a failed one
    bool LogEventErrors;         // a failure's LogEvent carries ErrCode and ErrDesc
    const char* AppsFlyerShown;  // the in-app event of a shown ad
    bool AppsFlyerType;          // the in-app "ad_show" carries the Type
    const char* MetricaType;     // the ad_type of "video_ads_watch"; none for banners
    bool DesignEventOnShown;     // a shown ad adds the design event "ad_show:<action>:<placement>"
  };
  static const AdKind k_BannerKind;
  static const AdKind k_InterstitialKind;
  static const AdKind k_RewardVideoKind;

  bool Has(eAnalyticsServices i_Flag) const { return HasFlag(AnalyticsServices, i_Flag); }
  bool IsFacebookLive() const;
  bool IsGameAnalyticsLive() const;
  // The level label: CurrentLevel with at least two digits.
  std::string LevelLabel() const;
  std::vector<kv> LevelParameters(bool i_Failed) const;
  void LogProgression(const char* i_Status);
  void ScheduleLaunchEvent();
  void TryInterstitial(eInterstitialRequest i_LevelEnd);
  bool TryRateUs(RateUsEditor::ePopupMode i_PopupMode);
  void LogAdEvent(const AdKind& i_Kind, const std::string& i_Placement, bool i_Success,
                  int i_ErrorCode = 0, const std::string& i_ErrorDescription = {});
  void ReportSinkProblems();

  bool m_IsGameAnalyticsInitialized = false;
  bool m_IsFirebaseInitialized = false;
  bool m_IsFacebookAnalyticsInitialized = false;
  bool m_IsAppsFlyerInitialized = false;
  bool m_LaunchScheduled = false;
  nlohmann::ordered_json m_AppMetricaParams;
  nlohmann::ordered_json m_AnalyticsDictionary;
  // User properties already sent, in the order they came.
  std::vector<std::pair<std::string, std::string>> m_FbPropertyDictionary;

  Engine::Analytics::AnalyticsService m_Facebook{k_ServiceFacebook};
  Engine::Analytics::AnalyticsService m_GameAnalytics{k_ServiceGameAnalytics};
  Engine::Analytics::AnalyticsService m_AppsFlyer{k_ServiceAppsFlyer};
  Engine::Analytics::AnalyticsService m_AppMetrica{k_ServiceAppMetrica};
  // The custom dimension every later design and progression event carries.
  std::string m_GameAnalyticsDimension01;

  Engine::Subscription m_FirebaseLaunchSubscription;
  Engine::Subscription m_RemoteRequestSubscription;
  Engine::Subscription m_RemoteUpdatedSubscription;
  Engine::Subscription m_PauseSubscription;
  std::vector<Engine::Subscription> m_AdSubscriptions;
};

template <class BannerRecord, class InterstitialRecord, class RewardVideoRecord>
void AnalyticsManagerBase::SubscribeAdEvents(BannerRecord& i_Banner,
                                             InterstitialRecord& i_Interstitial,
                                             RewardVideoRecord& i_RewardVideo) {
  Engine::Ref<AnalyticsManagerBase> self(this);
  auto shown = [self](void (AnalyticsManagerBase::*i_Log)(const std::string&)) {
    return [self, i_Log](const auto& i_Placement) {
      if (auto* live = self.Get()) (live->*i_Log)(i_Placement);
    };
  };
  auto failed =
      [self](void (AnalyticsManagerBase::*i_Log)(const std::string&, int, const std::string&)) {
        return [self, i_Log](const auto& i_Placement, const auto& i_Error) {
          if (auto* live = self.Get()) {
            (live->*i_Log)(i_Placement, i_Error.getCode(), i_Error.getDescription());
          }
        };
      };
  m_AdSubscriptions.push_back(
      i_Banner.ShownEvent.Subscribe(shown(&AnalyticsManagerBase::LogBannerShownSuccess)));
  m_AdSubscriptions.push_back(
      i_Banner.FailedEvent.Subscribe(failed(&AnalyticsManagerBase::LogBannerShownFailed)));
  m_AdSubscriptions.push_back(i_Interstitial.ShownEvent.Subscribe(
      shown(&AnalyticsManagerBase::LogInterstitialShownSuccess)));
  m_AdSubscriptions.push_back(i_Interstitial.ShownFailEvent.Subscribe(
      failed(&AnalyticsManagerBase::LogInterstitialShownFailed)));
  m_AdSubscriptions.push_back(i_RewardVideo.SuccessEvent.Subscribe(
      shown(&AnalyticsManagerBase::LogRewardVideoShownSuccess)));
  m_AdSubscriptions.push_back(
      i_RewardVideo.FailEvent.Subscribe(failed(&AnalyticsManagerBase::LogRewardVideoShownFailed)));
}

}  // namespace ZandrelSDKSlim
