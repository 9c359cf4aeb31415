// What each analytics service is told, and when.
#include "game/services/AnalyticsManagerBase.h"

#include <cstdio>
#include <random>

#include "engine/analytics/EventStore.h"
#include "engine/analytics/IAnalyticsSink.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/IRateUsPrompt.h"

namespace ZandrelSDKSlim {
namespace {

using ZR::Game::Managers::GameManager;
using ZR::Game::Managers::StorageManager;
using Json = nlohmann::ordered_json;

// Turns launch, level, rating and advertisement events into messages for Facebook, GameAnalytics,
// AppsFlyer and AppMetrica, each with its own payload shape. OnAwakeEvent marks services ready and
// hooks the Firebase events; Start then raises the ready event or schedules the launch event
// itself. LogEvent feeds Facebook and GameAnalytics together, while AppsFlyer and AppMetrica get
// separate calls beside it. The remote config version, once known, is kept as a dimension and
// attached to later GameAnalytics events. Level ends also lead on to the rating popup or to an
// interstitial request.
const AnalyticsSettings* Settings() {
  const GameSettings* settings = GameSettings::Instance();
  return settings != nullptr ? &settings->Analytics : nullptr;
}

// The pointer to member lets one null check serve every id field. Missing settings read as an
// empty id, which the Is...Enabled checks below take as switched off.
std::string SettingOrEmpty(std::string AnalyticsSettings::*i_Field) {
  const AnalyticsSettings* settings = Settings();
  return settings != nullptr ? settings->*i_Field : std::string();
}

// An index past the end gives an empty string, so callers can ask for a second app id without
// knowing how many are configured.
std::string FacebookAppId(std::size_t i_Index) {
  const AnalyticsSettings* settings = Settings();
  if (settings == nullptr || i_Index >= settings->FacebookAppIds.size()) return {};
  return settings->FacebookAppIds[i_Index];
}

FirebaseRemoteConfigBase& RemoteConfig() {
  return RemoteSettingsManager::Instance().RemoteConfig();
}

}  // namespace

// The three kinds' names, as the stored reports know them.
const AnalyticsManagerBase::AdKind AnalyticsManagerBase::k_BannerKind{
    "banner", "banner", "true", "false", true, k_AF_AdBanner, true, nullptr, false};
// Unlike the banner, which has a null there, this kind and the next carry an AppMetrica type, so
// LogAdEvent reports them to that service too.
const AnalyticsManagerBase::AdKind AnalyticsManagerBase::k_InterstitialKind{
    "interstitial",      "interstitial", "true",         "false", false,
    k_AF_AdInterstitial, false,          "interstitial", true};
// The success words are capitalised for this kind only and go out exactly as written, so a change
// here changes the reported values.
const AnalyticsManagerBase::AdKind AnalyticsManagerBase::k_RewardVideoKind{
    "rewardVideo", "reward", "True", "False", true, k_AF_AdRewardVideo, true, "rewarded", true};

bool AnalyticsManagerBase::IsAppsFlyerEnabled() const {
  return !SettingOrEmpty(&AnalyticsSettings::AppsFlyerId).empty();
}
bool AnalyticsManagerBase::IsAdjustEnabled() const {
  return !SettingOrEmpty(&AnalyticsSettings::AdjustId).empty();
}
bool AnalyticsManagerBase::IsAppMetricaEnabled() const {
  return !SettingOrEmpty(&AnalyticsSettings::AppMetricaId).empty();
}

// Reported levels count from 1. With zero-based storage a stored 0 is reported as 1; otherwise the
// stored number is passed through.
int AnalyticsManagerBase::CurrentLevel() const {
  return StorageManager::Instance().CurrentLevel() + (IsCurrentLevelZeroBased ? 1 : 0);
}

int AnalyticsManagerBase::HighScoreLevel() const {
  return StorageManager::Instance().HighScoreLevel() + (IsCurrentLevelZeroBased ? 1 : 0);
}

// Enabled in the settings is not enough: the service must also have been initialised in
// OnAwakeEvent. The Facebook senders below test this, not the setting alone.
bool AnalyticsManagerBase::IsFacebookLive() const {
  return IsFacebookAnalyticsEnabled() && m_IsFacebookAnalyticsInitialized;
}

bool AnalyticsManagerBase::IsGameAnalyticsLive() const {
  return IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized;
}

// Makes the identifier on first use and stores it before returning, so later calls read the same
// one back. An empty stored value counts as none.
std::string AnalyticsManagerBase::DeviceUniqueIdentifier() {
  std::string id = Engine::PlayerPrefs::GetString(k_DeviceIdKey);
  if (!id.empty()) return id;
  // Not from the game's seeded generator: an identifier must differ between installs and must not
  // shift the game's draws.
  std::random_device device;
  // Four 32-bit draws at eight hex digits each make 32 characters, plus one for the terminator.
  char text[33];
  std::snprintf(text, sizeof text, "%08x%08x%08x%08x", device(), device(), device(), device());
  id = text;
  Engine::PlayerPrefs::SetString(k_DeviceIdKey, id);
  return id;
}

// --- start-up ----------------------------------------------------------------------------------

void AnalyticsManagerBase::OnAwakeEvent() {
  // The flag keeps the initialisation callback to a single run; a repeated call only reports the
  // activation again.
  if (IsFacebookAnalyticsEnabled()) {
    if (!m_IsFacebookAnalyticsInitialized) {
      // The local service completes its initialisation at once.
      m_IsFacebookAnalyticsInitialized = true;
      m_Facebook.Send("ActivateApp");
      OnFacebookAnalyticsInitialized();
    } else {
      m_Facebook.Send("ActivateApp");
    }
  }
  if (IsGameAnalyticsEnabled() && !m_IsGameAnalyticsInitialized) {
    // The custom-dimension lists of the settings restrict what a real service accepts; the local
    // one records whatever it is given.
    m_IsGameAnalyticsInitialized = true;
    OnGameAnalyticsInitialized();
  }
  // The handlers must be in place before Start, which raises the ready event through
  // OnFirebaseInitialized. They hold a Ref and test it on each call, so they do nothing once it
  // yields null.
  if (IsFirebaseAnalyticsEnabled() && !m_IsFirebaseInitialized) {
    Engine::Ref<AnalyticsManagerBase> self(this);
    m_FirebaseLaunchSubscription = OnFirebaseInitializedEvent.Subscribe([self] {
      if (auto* live = self.Get()) live->ScheduleLaunchEvent();
    });
    m_RemoteUpdatedSubscription =
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe([self](bool i_IsUpdated) {
          if (auto* live = self.Get()) live->OnFirebaseRemotConfigUpdated(i_IsUpdated);
        });
  }
  // The remote settings manager asks for values once the service is ready.
  m_RemoteRequestSubscription = OnFirebaseInitializedEvent.Subscribe([] {
    // Asks first whether the settings manager exists, so that Instance() is not called without
    // one.
    if (!RemoteSettingsManager::IsInstanceNull()) {
      RemoteSettingsManager::Instance().firebaseInitializedCallback();
    }
  });
  InitFirebase();
}

void AnalyticsManagerBase::Start() {
  // The in-app service: no debug output, the project's key and app id, started at once.
  m_IsAppsFlyerInitialized = true;
  // Both branches lead to the launch event: with Firebase on, the ready event reaches the handler
  // set in OnAwakeEvent, which schedules it; with Firebase off nothing would raise that event, so
  // it is scheduled here.
  if (IsFirebaseAnalyticsEnabled()) {
    // The local remote-configuration service is ready as soon as the game runs.
    OnFirebaseInitialized();
  } else {
    ScheduleLaunchEvent();
  }
}

void AnalyticsManagerBase::OnEnable() {
  Engine::Ref<AnalyticsManagerBase> self(this);
  // Lives from OnEnable to OnDisable, so a disabled manager reports no pauses.
  m_PauseSubscription = Engine::Application::pauseChanged.Subscribe([self](bool i_Paused) {
    auto* live = self.Get();
    if (live == nullptr) return;
    // Logged ahead of the flush below, so that the pause event itself is among what gets written.
    live->LogEvent("OnApplicationPause", i_Paused ? "True" : "False", "None", 0);
    if (!i_Paused && live->m_IsFacebookAnalyticsInitialized) live->m_Facebook.Send("ActivateApp");
    // The game may not come back: what was reported so far goes to disk now.
    if (i_Paused) {
      if (auto sink = Engine::Analytics::IAnalyticsSink::Current()) sink->Flush();
    }
  });
}

void AnalyticsManagerBase::OnDisable() { m_PauseSubscription.Reset(); }

void AnalyticsManagerBase::Update() { ReportSinkProblems(); }

// The flush comes first because it may itself run into problems, and no later Update would be
// there to log them.
void AnalyticsManagerBase::OnDestroy() {
  if (auto sink = Engine::Analytics::IAnalyticsSink::Current()) sink->Flush();
  ReportSinkProblems();
}

// Only an EventStore keeps a list of problems; with another kind of sink, or none, the cast gives
// null and there is nothing to log.
void AnalyticsManagerBase::ReportSinkProblems() {
  const auto store = std::dynamic_pointer_cast<Engine::Analytics::EventStore>(
      Engine::Analytics::IAnalyticsSink::Current());
  if (!store) return;
  for (const std::string& problem : store->TakeProblems()) Engine::Log::Warning(problem);
}

void AnalyticsManagerBase::ScheduleLaunchEvent() {
  // Set before the coroutine starts and not cleared here, so the launch event is scheduled once
  // however many paths ask for it.
  if (m_LaunchScheduled) return;
  m_LaunchScheduled = true;
  // The manager is passed as a parameter rather than captured: a coroutine copies its parameters
  // into its own frame, while captures live in the lambda object, a temporary that is gone by the
  // time the wait ends.
  StartCoroutine([](AnalyticsManagerBase* i_Manager) -> Engine::Routine {
    co_await Engine::RealSeconds(k_LaunchEventDelay);
    i_Manager->LogAppLaunchEvent();
  }(this));
}

void AnalyticsManagerBase::OnFirebaseInitialized() {
  // Raises the ready event once. The flag is set before the raise, so a handler that calls back in
  // here returns at once instead of raising it again.
  if (m_IsFirebaseInitialized) return;
  m_IsFirebaseInitialized = true;
  OnFirebaseInitializedEvent.Raise();
}

void AnalyticsManagerBase::OnFirebaseRemotConfigUpdated(bool) {
  // The bool is ignored: the version is read and reported whether or not the fetch brought new
  // values.
  const std::string version = RemoteConfig().ConfigVersion.Value();
  SetProperty("ConfigVersion", version);
  if (IsGameAnalyticsLive()) {
    // For a version "12" the dimension becomes "ConfigVersion_12". It is stored because the
    // GameAnalytics senders below attach it to each event; those sent before this point go without
    // it.
    m_GameAnalyticsDimension01 = "ConfigVersion_" + version;
    m_GameAnalytics.Send("SetCustomDimension01", Json{{"value", m_GameAnalyticsDimension01}});
    m_GameAnalytics.Send("ConfigVersion_" + version,
                         Json{{"dimension01", m_GameAnalyticsDimension01}});
  }
  if (IsFacebookLive()) m_Facebook.Send("ConfigVersion", Json{{"Version", version}});
}

// --- senders -----------------------------------------------------------------------------------

void AnalyticsManagerBase::LogEvent(const std::string& i_EventCategory,
                                    const std::string& i_EventAction,
                                    const std::string& i_EventLabel, std::int64_t i_Value,
                                    const std::vector<kv>& i_FirebaseEventTypes) {
  // This check covers only what passes through LogEvent. The AppsFlyer, AppMetrica and progression
  // senders do not repeat it.
  if (Engine::Application::isEditor()) return;
  if (IsFacebookLive()) {
    m_AnalyticsDictionary = Json::object();
    // The label "None" means there is no label. A pause becomes {"OnApplicationPause": "True"},
    // while the start of level 7 becomes {"LevelId": "07"} followed by the extra parameters.
    if (i_EventLabel == "None") {
      m_AnalyticsDictionary[i_EventCategory] = i_EventAction;
    } else {
      m_AnalyticsDictionary[i_EventAction] = i_EventLabel;
    }
    for (const kv& parameter : i_FirebaseEventTypes) {
      // The pair set above wins over an extra parameter with the same key, and among extras the
      // first one wins.
      if (m_AnalyticsDictionary.contains(parameter.key)) continue;
      // A parameter that is marked as none of the three types is left out.
      if (parameter.IsString) {
        m_AnalyticsDictionary[parameter.key] = parameter.valueString;
      } else if (parameter.IsLong) {
        m_AnalyticsDictionary[parameter.key] = parameter.valueLong;
      } else if (parameter.IsDouble) {
        m_AnalyticsDictionary[parameter.key] = parameter.valueDouble;
      }
    }
    m_Facebook.Send(i_EventCategory, m_AnalyticsDictionary);
  }
  if (IsGameAnalyticsLive()) {
    // The launch event's action is a long text of counters and ids, unfit for an event name.
    // GameAnalytics gets the launch count as the label instead, with the total attempts as the
    // value: a fifth launch is named "LogAppLaunchEvent:GameLaunchCount:5".
    if (i_EventCategory == "LogAppLaunchEvent") {
      const StorageManager& storage = StorageManager::Instance();
      LogGameAnalyticsEvent("LogAppLaunchEvent", "GameLaunchCount",
                            std::to_string(storage.GameLaunchCount()), storage.TotalAttempts());
    } else {
      LogGameAnalyticsEvent(i_EventCategory, i_EventAction, i_EventLabel, i_Value);
    }
  }
}

void AnalyticsManagerBase::LogGameAnalyticsEvent(const std::string& i_EventCategory,
                                                 const std::string& i_EventAction,
                                                 const std::string& i_EventLabel,
                                                 std::int64_t i_Value) {
  if (!IsGameAnalyticsLive()) return;
  // The parts are joined by colons, as in "LevelStarted:LevelId:07". An empty action drops the
  // label as well, so no name has a gap in the middle. The word "None" is not empty and stays in
  // the name.
  std::string name = i_EventCategory;
  if (!i_EventAction.empty()) {
    name += ":" + i_EventAction;
    if (!i_EventLabel.empty()) name += ":" + i_EventLabel;
  }
  Json params{{"value", i_Value}};
  // The dimension is empty until the remote config has been reported; the key is then left out
  // rather than sent blank.
  if (!m_GameAnalyticsDimension01.empty()) params["dimension01"] = m_GameAnalyticsDimension01;
  m_GameAnalytics.Send(name, params);
}

// The status goes out twice, as part of the name ("Progression:Start") and as a field, next to the
// same two-digit level label that the level events use.
void AnalyticsManagerBase::LogProgression(const char* i_Status) {
  if (!IsGameAnalyticsLive()) return;
  Json params{{"status", i_Status}, {"level", LevelLabel()}};
  if (!m_GameAnalyticsDimension01.empty()) params["dimension01"] = m_GameAnalyticsDimension01;
  m_GameAnalytics.Send(std::string("Progression:") + i_Status, params);
}

void AnalyticsManagerBase::LogAppsFlyerEvent(
    const std::string& i_EventName,
    const std::vector<std::pair<std::string, std::string>>& i_Values) {
  // The flag is set in Start, whatever the id in the settings.
  if (!m_IsAppsFlyerInitialized) return;
  Json values = Json::object();
  // With a repeated key the last value stays.
  for (const auto& [key, value] : i_Values) values[key] = value;
  m_AppsFlyer.Send(i_EventName, values);
}

void AnalyticsManagerBase::LogAppMetricaEvent(
    const std::string& i_EventName,
    const std::vector<std::pair<std::string, nlohmann::ordered_json>>& i_KeyPairs) {
  // The member is rebuilt on each call, so nothing is carried over from the previous event. The
  // level goes in first; a pair with the key "level" would replace it.
  m_AppMetricaParams = Json::object();
  m_AppMetricaParams["level"] = CurrentLevel();
  for (const auto& [key, value] : i_KeyPairs) m_AppMetricaParams[key] = value;
  m_AppMetrica.Send(i_EventName, m_AppMetricaParams);
}

void AnalyticsManagerBase::SetProperty(const std::string& i_Key, const std::string& i_Value) {
  if (!IsFacebookLive()) return;
  // The first value of a key stays: a later call with the same key returns here and sends nothing.
  for (const auto& property : m_FbPropertyDictionary) {
    if (property.first == i_Key) return;
  }
  m_FbPropertyDictionary.emplace_back(i_Key, i_Value);
  // Each new property sends the whole set again, together with the user id, not just the addition.
  Json properties = Json::object();
  properties["UserId"] = DeviceUniqueIdentifier();
  for (const auto& [key, value] : m_FbPropertyDictionary) properties[key] = value;
  m_Facebook.Send("UpdateUserProperties", properties);
}

void AnalyticsManagerBase::LogAppLaunchEvent() {
  if (SendGameLaunchEvent) {
    const StorageManager& storage = StorageManager::Instance();
    const std::string first = FacebookAppId(0);
    const std::string second = FacebookAppId(1);
    // A lone app id is sent without a trailing space; the separator appears only when there is a
    // second one.
    const std::string appIds = second.empty() ? first : first + " " + second;
    const std::string details =
        "GameLaunch: " + std::to_string(storage.GameLaunchCount()) +
        " HighScoreLevel: " + std::to_string(HighScoreLevel()) +
        " TotalAttempts: " + std::to_string(storage.TotalAttempts()) +
        " TotalVideosWatched: " + std::to_string(storage.TotalVideosWatched()) +
        " FbIds: " + first + " " + second + " Name: " + Engine::Application::productName() +
        " Config: " + RemoteConfig().ConfigVersion.Value();
    LogEvent("LogAppLaunchEvent", details, "None", 0,
             {kv("GameLaunchCount", std::int64_t{storage.GameLaunchCount()}),
              kv("HighScoreLevel", std::int64_t{storage.HighScoreLevel()}),
              kv("TotalAttempts", std::int64_t{storage.TotalAttempts()}),
              kv("TotalVideosWatched", std::int64_t{storage.TotalVideosWatched()}),
              kv("FacebookAppIds", appIds)});
    // Nested on purpose of the flow: AppsFlyer hears of the launch only when the general launch
    // switch is on as well.
    if (SendGameLaunchEventAppsFlyer) {
      LogAppsFlyerEvent(k_AF_AppLaunch,
                        {{"GameLaunchCount", std::to_string(storage.GameLaunchCount())}});
    }
  }
  // Outside the switch above, so the device id is set as a user property even when launch events
  // are off.
  SetProperty("UDID", DeviceUniqueIdentifier());
}

void AnalyticsManagerBase::LogRateUsEvent(const std::string& i_RateUsResult) {
  LogEvent("RateUs", i_RateUsResult, "None", 0);
  LogAppMetricaEvent(k_AM_RateUs, {{"rate_result", i_RateUsResult}});
}

void AnalyticsManagerBase::LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars) {
  LogEvent("RateUs", i_RateUsResult, "None", 0);
  // Here rate_result is a number, the stars given, while the overload above sends text under the
  // same key. The star count goes to AppMetrica only.
  LogAppMetricaEvent(k_AM_RateUs, {{"rate_result", i_NumberOfStars}});
}

void AnalyticsManagerBase::LogOpenUrlEvent() { LogEvent("OpenUrlAppPage", "None", "None", 0); }

void AnalyticsManagerBase::LogLevelProgress(const std::vector<kv>& i_Parameters) {
  LogEvent("LogLevelProgress", "LevelId", LevelLabel(), 0, i_Parameters);
}

void AnalyticsManagerBase::LogOpenFromNotification(const std::string& i_Name) {
  LogEvent("LogOpenFromNotification", i_Name, "None", 0);
}

// --- level events ------------------------------------------------------------------------------

std::string AnalyticsManagerBase::LevelLabel() const {
  // Pads to two digits: level 7 gives "07", level 123 stays "123". Sixteen characters hold the
  // longest 32-bit number with its sign and terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", CurrentLevel());
  return text;
}

std::vector<kv> AnalyticsManagerBase::LevelParameters(bool i_Failed) const {
  const StorageManager& storage = StorageManager::Instance();
  std::vector<kv> parameters{kv("CurrentScore", std::int64_t{storage.CurrentScore()}),
                             kv("HighScore", std::int64_t{storage.HighScore()}),
                             kv("CurrentLevel", std::int64_t{CurrentLevel()}),
                             kv("HighScoreLevel", std::int64_t{HighScoreLevel()})};
  // Only a failed level adds the session and total attempts; the attempts at the current level
  // follow in both cases.
  if (i_Failed) {
    parameters.emplace_back("GameOverSessionAttempts",
                            std::int64_t{storage.GameOverSessionAttempts()});
    parameters.emplace_back("TotalAttempts", std::int64_t{storage.TotalAttempts()});
  }
  parameters.emplace_back("CurrentLevelAttempts", std::int64_t{storage.CurrentLevelAttempts()});
  return parameters;
}

void AnalyticsManagerBase::LevelLoaded() { TryRateUs(RateUsEditor::ePopupMode::LevelLoad); }

void AnalyticsManagerBase::LevelStarted() {
  LogEvent("LevelStarted", "LevelId", LevelLabel(), 0, LevelParameters(false));
  LogProgression("Start");
  LogAppMetricaEvent(k_AM_LevelStart);
}

// The reports go out before the popup or the advertisement request, so the result is recorded
// first whatever those two lead to.
void AnalyticsManagerBase::LevelCompleted() {
  LogEvent("LevelCompleted", "LevelId", LevelLabel(), 0, LevelParameters(false));
  LogProgression("Complete");
  LogAppMetricaEvent(k_AM_LevelFinish, {{"result", "win"}});
  // A popup shown for this level takes the place of its interstitial.
  if (!TryRateUs(RateUsEditor::ePopupMode::LevelComplete)) {
    TryInterstitial(eInterstitialRequest::LevelCompleted);
  }
}

// Does not ask for a rating, so each failure goes straight on to the interstitial request.
void AnalyticsManagerBase::LevelFailed() {
  LogEvent("LevelFailed", "LevelId", LevelLabel(), 0, LevelParameters(true));
  LogProgression("Fail");
  LogAppMetricaEvent(k_AM_LevelFinish, {{"result", "lose"}});
  TryInterstitial(eInterstitialRequest::LevelFailed);
}

void AnalyticsManagerBase::LevelContinued() {
  const StorageManager& storage = StorageManager::Instance();
  const FirebaseIntValue& maxContinues = RemoteConfig().MaxContinueAmount;
  // Without a game manager the count is reported as 0.
  const std::int64_t continuesUsed =
      GameManager::IsInstanceNull() ? 0 : GameManager::Instance().CurrContinueAmount;
  // The limit is sent under the remote setting's own key, so the parameter name follows that
  // setting if its key changes.
  LogEvent("LevelContinued", "LevelId", LevelLabel(), 0,
           {kv("CurrentScore", std::int64_t{storage.CurrentScore()}),
            kv("HighScore", std::int64_t{storage.HighScore()}),
            kv("CurrentLevel", std::int64_t{CurrentLevel()}),
            kv("HighScoreLevel", std::int64_t{HighScoreLevel()}),
            kv(maxContinues.Key, std::int64_t{maxContinues.Value()}),
            kv("CurrContinueAmount", continuesUsed)});
}

bool AnalyticsManagerBase::TryRateUs(RateUsEditor::ePopupMode i_PopupMode) {
  // The count is tested first to spare a search through the world's objects when no prompt exists.
  if (IRateUsPrompt::LiveCount() == 0) return false;
  IRateUsPrompt* prompt = world().FindObjectOfType<IRateUsPrompt>(true);
  // True only when the prompt accepts this level and mode; LevelCompleted relies on that to decide
  // whether to go on to the interstitial.
  return prompt != nullptr && prompt->TryShowRateUsOnSpecificLevel(CurrentLevel(), i_PopupMode);
}

void AnalyticsManagerBase::TryInterstitial(eInterstitialRequest i_LevelEnd) {
  // This raises a request and shows nothing itself. In time-based mode the kind of level end is
  // replaced, so listeners cannot tell a win from a loss.
  const bool timeBased = RemoteConfig().IsInterstitialTimeBased();
  OnInterstitialRequested.Raise(timeBased ? eInterstitialRequest::TimeBased : i_LevelEnd);
}

// --- advertisement events ----------------------------------------------------------------------

void AnalyticsManagerBase::LogAdEvent(const AdKind& i_Kind, const std::string& i_Placement,
                                      bool i_Success, int i_ErrorCode,
                                      const std::string& i_ErrorDescription) {
  // The kind picks the wording for LogEvent, so a failed reward video reports "False" where a
  // failed banner reports "false".
  const char* success = i_Success ? i_Kind.SuccessTrue : i_Kind.SuccessFalse;
  std::vector<kv> parameters{kv(k_Type, i_Kind.Type), kv(k_Placement, i_Placement),
                             kv(k_Success, success)};
  // Only some kinds pass error details to LogEvent. The AppsFlyer event further down carries them
  // on each failure, whatever the kind.
  if (!i_Success && i_Kind.LogEventErrors) {
    parameters.emplace_back("ErrCode", std::int64_t{i_ErrorCode});
    parameters.emplace_back("ErrDesc", i_ErrorDescription);
  }
  LogEvent(k_AdShow, i_Kind.Action, success, 0, parameters);
  // An extra GameAnalytics event with the placement in its name, for shown advertisements only. It
  // bypasses LogEvent, hence its own live check.
  if (i_Success && i_Kind.DesignEventOnShown && IsGameAnalyticsLive()) {
    Json params = Json::object();
    if (!m_GameAnalyticsDimension01.empty()) params["dimension01"] = m_GameAnalyticsDimension01;
    m_GameAnalytics.Send(std::string(k_AdShow) + ":" + i_Kind.Action + ":" + i_Placement, params);
  }
  if (SendAdsEventsAppsFlyer) {
    // A shown advertisement gives AppsFlyer two events: this one, named after the kind, and the
    // common one below, which is also sent on failure.
    if (i_Success)
      LogAppsFlyerEvent(i_Kind.AppsFlyerShown,
                        {{"Network", k_AFNetwork}, {k_Placement, i_Placement}});
    std::vector<std::pair<std::string, std::string>> values{{"Network", k_AFNetwork}};
    if (i_Kind.AppsFlyerType) values.emplace_back(k_Type, i_Kind.Type);
    values.emplace_back(k_Placement, i_Placement);
    // Always lower case here; the kind's own wording applies to LogEvent only.
    values.emplace_back(k_Success, i_Success ? "true" : "false");
    if (!i_Success) {
      values.emplace_back("ErrCode", std::to_string(i_ErrorCode));
      values.emplace_back("ErrDesc", i_ErrorDescription);
    }
    LogAppsFlyerEvent(k_AdShow, values);
  }
  // A null type, as the banner has, means the kind is not reported to AppMetrica.
  if (i_Kind.MetricaType != nullptr) {
    LogAppMetricaEvent(k_AM_AdsWatched, {{"ad_type", i_Kind.MetricaType},
                                         {"placement", i_Placement},
                                         {"result", i_Success ? "watched" : "failed"}});
  }
}

void AnalyticsManagerBase::LogBannerShownSuccess(const std::string& i_PlacementName) {
  LogAdEvent(k_BannerKind, i_PlacementName, true);
}
void AnalyticsManagerBase::LogBannerShownFailed(const std::string& i_PlacementName, int i_ErrorCode,
                                                const std::string& i_ErrorDescription) {
  LogAdEvent(k_BannerKind, i_PlacementName, false, i_ErrorCode, i_ErrorDescription);
}
void AnalyticsManagerBase::LogInterstitialShownSuccess(const std::string& i_PlacementName) {
  LogAdEvent(k_InterstitialKind, i_PlacementName, true);
}
void AnalyticsManagerBase::LogInterstitialShownFailed(const std::string& i_PlacementName,
                                                      int i_ErrorCode,
                                                      const std::string& i_ErrorDescription) {
  LogAdEvent(k_InterstitialKind, i_PlacementName, false, i_ErrorCode, i_ErrorDescription);
}
void AnalyticsManagerBase::LogRewardVideoShownSuccess(const std::string& i_PlacementName) {
  LogAdEvent(k_RewardVideoKind, i_PlacementName, true);
}
void AnalyticsManagerBase::LogRewardVideoShownFailed(const std::string& i_PlacementName,
                                                     int i_ErrorCode,
                                                     const std::string& i_ErrorDescription) {
  LogAdEvent(k_RewardVideoKind, i_PlacementName, false, i_ErrorCode, i_ErrorDescription);
}

}  // namespace ZandrelSDKSlim
