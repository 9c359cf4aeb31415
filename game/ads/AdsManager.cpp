// The ads manager: start-up, initialisation, the gated requests, the cool-down rules and the
// rewarded-video availability poll.
#include "game/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/ads/AdsHelperManager.h"
#include "game/ads/AdsInterstitialPreview.h"
#include "game/ads/MAXMediation.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {
namespace {

// Stands between the game and the mediation adapter: it starts the adapter once, then lets load
// and show requests through only while the remote switches allow them. Start-up runs from
// OnAwakeEvent through InitMediation, set off by a remote configuration update or a timeout, to
// the adapter's callback, which sets m_IsInit; until then requests return without effect. A show
// request puts its callbacks and those of the static global records into a record held by the
// manager and hands that to the adapter. Handlers on the global records keep the watch totals and
// the interstitial cool-down.
FirebaseRemoteConfigBase& remote() { return RemoteSettingsManager::Instance().RemoteConfig(); }

ZR::Game::Managers::StorageManager* storage() {
  return ZR::Game::Managers::StorageManager::IsInstanceNull()
             ? nullptr
             : &ZR::Game::Managers::StorageManager::Instance();
}

}  // namespace

// What the game's rewarded-video helper sees of the manager.
class AdsManager::RewardVideoSource final : public ZR::Game::Managers::IRewardVideoSource {
 public:
  // The manager is held through a reference that can read as empty, because whoever has locked the
  // source may keep it a little longer than the manager lives.
  explicit RewardVideoSource(AdsManager& i_Ads) : m_Ads(&i_Ads) {}
  bool IsRewardVideoLoaded() const override {
    const AdsManager* ads = m_Ads.Get();
    return ads != nullptr && ads->IsRewardVideoLoaded();
  }
  void Show(const std::string& i_PlacementId, std::function<void(bool)> i_OnClosed) override {
    AdsManager* ads = m_Ads.Get();
    if (ads == nullptr) return;
    // The manager's pair of callbacks becomes the single yes-or-no answer that the helper expects.
    ads->ShowRewardVideo([i_OnClosed] { i_OnClosed(true); }, [i_OnClosed] { i_OnClosed(false); },
                         i_PlacementId);
  }

 private:
  Engine::Ref<AdsManager> m_Ads;
};

AdsManager::AdsManager() : m_InterstitialHandler(*this) {
  // The records are static and would carry handlers from one manager to the next, so the
  // registry's reset empties them as well.
  SingletonRegistry::Track(&AdsManager::ResetGlobalRecords);
}

// Fresh records drop their handlers, but the id counter of AdCallbackList keeps rising, so an id
// from before the reset cannot remove a handler added after it.
void AdsManager::ResetGlobalRecords() {
  BannerEventsGlobal = {};
  InterstitialEventsGlobal = {};
  RewardVideoEventsGlobal = {};
}

AdsManager::~AdsManager() = default;

void AdsManager::SetInterstitialPreview(AdsInterstitialPreview* i_Preview) {
  m_AdsInterstitialPreview = i_Preview;
}

void AdsManager::SetMediationNetwork(Engine::Component* i_Adapter) { m_Adapter = i_Adapter; }

IMediationNetwork* AdsManager::MediationNetwork() const {
  // The result is null when no adapter is set, when it has been destroyed, or when the component
  // does not implement the interface; callers must test it.
  return dynamic_cast<IMediationNetwork*>(m_Adapter.Get());
}

void AdsManager::OnAwakeEvent() {
  // The search is only a fallback: an adapter given through SetMediationNetwork before this point
  // is kept.
  if (!m_Adapter) m_Adapter = gameObject().GetComponentInChildren<MAXMediation>(true);
  // The adapters bring network callbacks to the main thread through the world's dispatcher.
  (void)world().dispatcher();

  // The flag that comes with the event is ignored, so any update may start mediation;
  // InitMediation itself sees to it that this happens once.
  m_Subscriptions.push_back(RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe(
      [this](bool) { InitMediation(); }));
  m_Subscriptions.push_back(Engine::Application::pauseChanged.Subscribe([this](bool i_Paused) {
    if (IMediationNetwork* network = MediationNetwork()) network->OnApplicationPause(i_Paused);
  }));
  // Read once, here: changing the setting later neither adds nor removes these subscriptions.
  if (TriggerInterstitialsAtLevelEnd) {
    using Type = InterstitialHandler::InterstitialType;
    m_Subscriptions.push_back(ZR::Game::Managers::GameManager::OnLevelCompleted.Subscribe(
        [this] { RequestInterstitial(Type::LevelCompleted); }));
    m_Subscriptions.push_back(ZR::Game::Managers::GameManager::OnLevelFailedNoContinue.Subscribe(
        [this] { RequestInterstitial(Type::LevelFailed); }));
  }

  // These four handlers capture nothing. Requests take copies of the global lists, and removing a
  // handler from the global list does not reach those copies, so a copy may still run after this
  // manager is gone. A captured pointer to the manager would then dangle.
  m_GlobalListeners[0] =
      BannerEventsGlobal.ShownEvent.Add([](const std::string&) { OnBannerShown.Raise(); });
  m_GlobalListeners[1] =
      BannerEventsGlobal.HiddenEvent.Add([](const std::string&) { OnBannerHidden.Raise(); });
  m_GlobalListeners[2] = InterstitialEventsGlobal.ShownEvent.Add([](const std::string&) {
    if (auto* store = storage()) {
      store->SetTotalInterstitialsWatched(store->TotalInterstitialsWatched() + 1);
      // The counter is set, not added to, so each interstitial shown starts the wait afresh from
      // the current remote value.
      store->InterstitialCoolDownCounter = remote().InterstitialCoolDown.Value();
    }
  });
  m_GlobalListeners[3] =
      RewardVideoEventsGlobal.CloseEvent.Add([](const std::string&, bool i_Rewarded) {
        // A video closed without its reward changes neither the total nor the cool-down.
        if (!i_Rewarded) return;
        if (auto* store = storage()) {
          store->SetTotalVideosWatched(store->TotalVideosWatched() + 1);
          store->InterstitialCoolDownCounter = remote().RewardVideoCoolDown.Value();
        }
      });

  // The helper stores only a weak pointer, so m_RewardSource is what keeps the source alive, and
  // OnDestroy resets it to make the source read as absent.
  m_RewardSource = std::make_shared<RewardVideoSource>(*this);
  ZR::Game::Managers::AdsHelperManager::Instance().SetRewardVideoSource(m_RewardSource);

  // Real time: a paused game still starts its ads.
  m_Timeout = StartCoroutine([](AdsManager* i_Ads, float i_Seconds) -> Engine::Routine {
    // The manager and the delay come in as parameters, which are copied into the coroutine's
    // frame. Lambda captures would live in the temporary lambda object, which is gone by the time
    // the coroutine resumes.
    if (i_Seconds > 0.0f) co_await Engine::RealSeconds(i_Seconds);
    i_Ads->RemoteConfigTimeout();
  }(this, static_cast<float>(RemoteConfigTimeoutSeconds)));
}

void AdsManager::OnDestroy() {
  m_Subscriptions.clear();
  // The global records outlive this manager, so a second manager would count every ad twice if
  // these handlers stayed behind.
  BannerEventsGlobal.ShownEvent.Remove(m_GlobalListeners[0]);
  BannerEventsGlobal.HiddenEvent.Remove(m_GlobalListeners[1]);
  InterstitialEventsGlobal.ShownEvent.Remove(m_GlobalListeners[2]);
  RewardVideoEventsGlobal.CloseEvent.Remove(m_GlobalListeners[3]);
  if (IMediationNetwork* network = MediationNetwork()) {
    // An id of 0 means that no launch listener is waiting, either because none was added or
    // because it has already run.
    if (m_LaunchListener != 0) network->OnInterstitialAdReadyEvent().Remove(m_LaunchListener);
  }
  m_RewardSource.reset();
}

void AdsManager::RemoteConfigTimeout() {
  // Cleared before the call, or InitMediation would stop the coroutine it is running in.
  m_Timeout = {};
  InitMediation();
}

void AdsManager::InitMediation() {
  // When the configuration arrives before the timeout, the pending timer has nothing left to do.
  if (!m_Timeout.IsNull()) {
    StopCoroutine(m_Timeout);
    m_Timeout = {};
  }
  IMediationNetwork* network = MediationNetwork();
  // The flag is set only past this test. If the timeout finds ads switched off, a later
  // configuration update that switches them on can still start mediation.
  if (network == nullptr || !remote().IsAdsEnabled.Value() || m_WasInitMediationCalled) return;
  m_WasInitMediationCalled = true;
  if (remote().InterstitalSessionStartEnabled.Value()) {
    // Added before Init, so an ad that becomes ready during initialisation is not missed.
    m_LaunchListener =
        network->OnInterstitialAdReadyEvent().Add([this] { ShowInterstitialOnLaunch(); });
  }
  // The network may answer after this manager is destroyed, so the callback holds a checked
  // reference in place of a bare pointer.
  Engine::Ref<AdsManager> self(this);
  network->Init([self] {
    if (AdsManager* live = self.Get()) live->onAdsMediationInitialized();
  });
}

void AdsManager::onAdsMediationInitialized() {
  // Set before the raise, so listeners may request ads from inside the event.
  m_IsInit = true;
  OnAdsMediationInitialized.Raise();
  StartCoroutine(delayedStart(BannerDelayStart));
}

Engine::Routine AdsManager::delayedStart(float i_Delay) {
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  // The switches are read after the delay, so a configuration that arrived meanwhile counts.
  if (remote().IsBannerEnabled.Value() && AutoShowBanner) ShowBanner({}, "None", {}, {}, {});
  // Loaded ahead of need, because ShowInterstitial shows nothing when no ad is ready.
  if (remote().IsInterstitialEnabled.Value()) LoadInterstitial();
}

void AdsManager::ShowInterstitialOnLaunch() {
  // The switch is read again, since the configuration may have changed between the listener's
  // registration and the first ad becoming ready.
  if (remote().InterstitalSessionStartEnabled.Value()) ShowInterstitial({}, "None", {}, {}, {});
  // At most once per launch; removed after this raise (the raise runs over a snapshot).
  if (IMediationNetwork* network = MediationNetwork()) {
    network->OnInterstitialAdReadyEvent().Remove(m_LaunchListener);
  }
  m_LaunchListener = 0;
}

void AdsManager::Update() {
  if (!m_IsInit) return;
  // Availability is polled at intervals, not every frame, so a change is reported up to one
  // interval late.
  m_RVAvailbilityCounterChecker -= Engine::Time::deltaTime();
  if (m_RVAvailbilityCounterChecker > 0.0f) return;
  m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
  const bool available = IsRewardVideoLoaded();
  // Only a change is announced; a listener that needs the present state must ask
  // IsRewardVideoLoaded.
  if (available == m_RVAvailabilityState) return;
  m_RVAvailabilityState = available;
  OnRewardVideoAvailabilityChange.Raise(available);
}

void AdsManager::RequestInterstitial(InterstitialHandler::InterstitialType i_Type) {
  // In the time-based mode the reason for the request is dropped: a completed and a failed level
  // both go in as TimeBased.
  m_InterstitialHandler.TryShowInterstitial(remote().IsInterstitialTimeBased()
                                                ? InterstitialHandler::InterstitialType::TimeBased
                                                : i_Type);
}

bool AdsManager::IsAdsMediationRemotelyEnabled() const { return remote().IsAdsEnabled.Value(); }
bool AdsManager::IsBannerRemotelyEnabled() const { return remote().IsBannerEnabled.Value(); }
bool AdsManager::IsInterstitialRemotelyEnabled() const {
  return remote().IsInterstitialEnabled.Value();
}
bool AdsManager::IsRewardVideoRemotelyEnabled() const {
  return remote().IsRewardVideosEnabled.Value();
}

bool AdsManager::IsInterstitialLoaded() const {
  const IMediationNetwork* network = MediationNetwork();
  // The interstitial switch is not part of this answer; LoadInterstitial and ShowInterstitial test
  // it themselves. The null test must stay ahead of the call on the adapter.
  return IsAdsMediationRemotelyEnabled() && m_IsInit && network != nullptr &&
         network->IsInterstitialAvailable();
}

bool AdsManager::IsRewardVideoLoaded() const {
  const IMediationNetwork* network = MediationNetwork();
  return IsAdsMediationRemotelyEnabled() && m_IsInit && network != nullptr &&
         network->IsRewardVideoAvailable();
}

void AdsManager::ShowBanner(PlacementCallback i_Shown, const std::string& i_PlacementId,
                            PlacementCallback i_Hidden, FailedCallback i_Failed,
                            PlacementCallback i_Destroyed) {
  IMediationNetwork* network = MediationNetwork();
  if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() ||
      !IsBannerRemotelyEnabled()) {
    return;
  }
  // One record object serves banner request after banner request, so a new request takes over from
  // the callbacks of the one before. The checks come first, so a refused request leaves the record
  // alone.
  m_BannerEventsDummy->ResetCallbacks(BannerEventsGlobal, std::move(i_Shown), std::move(i_Hidden),
                                      std::move(i_Failed), std::move(i_Destroyed), i_PlacementId);
  network->ShowBanner(m_BannerEventsDummy);
}

void AdsManager::HideBanner() {
  IMediationNetwork* network = MediationNetwork();
  // The remote switches are not consulted here, so a banner already on screen can still be taken
  // down after they are turned off.
  if (m_IsInit && network != nullptr) network->HideBanner();
}

void AdsManager::DestroyBanner() {
  IMediationNetwork* network = MediationNetwork();
  if (m_IsInit && network != nullptr) network->DestroyBanner();
}

void AdsManager::LoadInterstitial() {
  IMediationNetwork* network = MediationNetwork();
  if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() ||
      !IsInterstitialRemotelyEnabled()) {
    return;
  }
  network->LoadInterstitial();
}

void AdsManager::ShowInterstitial(PlacementCallback i_Shown, const std::string& i_PlacementId,
                                  PlacementCallback i_Open, PlacementCallback i_Close,
                                  FailedCallback i_ShownFail) {
  IMediationNetwork* network = MediationNetwork();
  if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() ||
      !IsInterstitialRemotelyEnabled()) {
    return;
  }
  m_InterstitialEventsDummy->ResetCallbacks(InterstitialEventsGlobal, std::move(i_Shown),
                                            std::move(i_Open), std::move(i_Close),
                                            std::move(i_ShownFail), i_PlacementId);
  // Without a ready ad the request turns into a load and ends there. Nothing here shows the ad
  // once it has loaded; a later request has to do that.
  if (!IsInterstitialLoaded()) {
    LoadInterstitial();
    return;
  }
  AdsInterstitialPreview* preview = m_AdsInterstitialPreview.Get();
  if (ShowInterstitialPreview && preview != nullptr) {
    // The countdown takes time, so the manager and its adapter are looked up again when it asks
    // for the ad. The record is also read at that moment, so it holds the callbacks of the latest
    // request.
    Engine::Ref<AdsManager> self(this);
    preview->Show(
        [self] {
          AdsManager* live = self.Get();
          if (live == nullptr) return;
          if (IMediationNetwork* adapter = live->MediationNetwork()) {
            adapter->ShowInterstitial(live->m_InterstitialEventsDummy);
          }
        },
        {});
    return;
  }
  // Reached when the preview is switched off or absent; the ad then shows at once.
  network->ShowInterstitial(m_InterstitialEventsDummy);
}

void AdsManager::ShowRewardVideo(PlacementCallback i_Success, const std::string& i_PlacementId,
                                 PlacementCallback i_Open, RewardCloseCallback i_Close,
                                 FailedCallback i_Fail) {
  IMediationNetwork* network = MediationNetwork();
  if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() ||
      !IsRewardVideoRemotelyEnabled() || !IsRewardVideoLoaded()) {
    return;
  }
  // Every test lies before this line, so a refused request leaves the record as it was and calls
  // none of the callbacks passed in.
  m_RewardVideoCallbacksDummy->ResetCallbacks(RewardVideoEventsGlobal, std::move(i_Success),
                                              std::move(i_Open), std::move(i_Close),
                                              std::move(i_Fail), i_PlacementId);
  network->ShowRewardVideo(m_RewardVideoCallbacksDummy);
}

void AdsManager::ShowRewardVideo(std::function<void()> i_Success, std::function<void()> i_Fail,
                                 const std::string& i_PlacementId) {
  // One answer per request: a display failure is followed by a close on some networks and
  // by nothing on others; the caller hears the first of them only.
  auto answered = std::make_shared<bool>(false);
  // The closure is copied into both callbacks below. The flag sits behind a shared pointer so that
  // the copies see the same value; a plain bool would give each copy its own.
  auto answer = [answered, i_Success, i_Fail](bool i_Rewarded) {
    if (*answered) return;
    *answered = true;
    if (i_Rewarded && i_Success) i_Success();
    if (!i_Rewarded && i_Fail) i_Fail();
  };
  // The success slot stays empty because the close callback already carries whether the reward was
  // earned, so the answer comes when the video closes or fails to show.
  ShowRewardVideo(
      {}, i_PlacementId, {}, [answer](const std::string&, bool i_Rewarded) { answer(i_Rewarded); },
      [answer](const std::string&, const IAdNetworkError&) { answer(false); });
}

void AdsManager::ShowMediationDebugPanel() {
  if (IMediationNetwork* network = MediationNetwork()) network->ShowMediationDebugger();
}

void AdsManager::ShowInterstitialTimedBased_Debug() {
  // Goes straight to the handler, so the type is fixed here whatever the remote mode says.
  m_InterstitialHandler.TryShowInterstitial(InterstitialHandler::InterstitialType::TimeBased);
}

void AdsManager::ShowInterstitialNormal_Debug() {
  m_InterstitialHandler.TryShowInterstitial(InterstitialHandler::InterstitialType::LevelCompleted);
}

}  // namespace ZandrelSDKSlim
