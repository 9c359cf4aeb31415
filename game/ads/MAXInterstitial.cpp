// The interstitial over the SDK's interstitial calls.
#include "game/ads/MAXInterstitial.h"

#include "game/ads/AdAudio.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MAXAdUnits.h"

namespace ZandrelSDKSlim {

// Shows interstitials through the SDK and passes their outcome to the current events record. The
// SDK must be set before Initialize, which registers the callbacks once. ShowInterstitial either
// shows a ready ad or starts a load, and a hidden ad or a failed display starts the next load.
// Game audio is muted from onDisplayed until onHidden.
void MAXInterstitial::Initialize() {
  if (m_IsInitialized || !m_Sdk) return;
  m_IsInitialized = true;
  IMediationSdk::InterstitialCallbacks callbacks;
  // Loaded, load failed and failed to display come on the main thread.
  callbacks.Loaded = [alive = Token(), this](const std::string&) {
    if (alive.lock()) m_RetryAttempt = 0;
  };
  // Starts no retry; the next ShowInterstitial that finds no ad asks for a load again.
  callbacks.LoadFailed = [](const std::string&, int) {};
  callbacks.FailedToDisplay = [alive = Token(), this](const std::string& i_Unit, int i_Code) {
    if (alive.lock()) onDisplayFailed(i_Unit, i_Code);
  };
  // Displayed and hidden may come on the SDK's thread: only the poster is touched there.
  callbacks.Displayed = [post = MainThreadPoster(), this](const std::string&) {
    // The inner call may use this because the poster runs it on the main thread, and only while
    // the part exists.
    post([this] { onDisplayed(); }, 0.0f);
  };
  callbacks.Hidden = [post = MainThreadPoster(), this](const std::string&) {
    post([this] { onHidden(); }, 0.0f);
  };
  m_Sdk->AddInterstitialCallbacks(std::move(callbacks));
}

bool MAXInterstitial::IsInterstitialAvailable() const {
  return m_Sdk && m_Sdk->IsInterstitialReady(MAXAdUnits::Interstitial());
}

void MAXInterstitial::LoadInterstitial() {
  if (m_Sdk) m_Sdk->LoadInterstitial(MAXAdUnits::Interstitial());
}

void MAXInterstitial::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) {
  // A null argument keeps the record of the earlier request.
  if (i_Events) m_InterstitialEventsDummy = std::move(i_Events);
  if (!IsInterstitialAvailable()) {
    // The request ends here: when this load completes nothing is shown, and the caller has to ask
    // again.
    LoadInterstitial();
    return;
  }
  ensureEvents();
  const std::string& placement = m_InterstitialEventsDummy->PlacementId;
  m_Sdk->ShowInterstitial(MAXAdUnits::Interstitial(),
                          placement == "None" ? AndroidPlacementId : placement);
  // Tells that the show was requested; OnShownSuccess follows only when the SDK reports the ad
  // displayed.
  m_InterstitialEventsDummy->OnOpened();
}

void MAXInterstitial::SimulateShownSuccessAndClose() {
  ensureEvents();
  // These are the handlers of a real ad, so the simulation also mutes and unmutes the audio and
  // requests a load.
  onDisplayed();
  onHidden();
}

void MAXInterstitial::SimulateFailedInterstitialLoad() { ensureEvents(); }

void MAXInterstitial::ensureEvents() {
  if (m_InterstitialEventsDummy) return;
  m_InterstitialEventsDummy = std::make_shared<InterstitialEvents>();
  m_InterstitialEventsDummy->InjectCallBacks(AdsManager::InterstitialEventsGlobal, false);
}

void MAXInterstitial::onDisplayFailed(const std::string& i_AdUnitId, int i_ErrorCode) {
  if (m_InterstitialEventsDummy) {
    m_InterstitialEventsDummy->OnShownFailed(IAdNetworkError(i_ErrorCode, i_AdUnitId));
  }
  // The audio needs no change here, since only onDisplayed mutes it.
  LoadInterstitial();
}

void MAXInterstitial::onDisplayed() {
  if (m_InterstitialEventsDummy) m_InterstitialEventsDummy->OnShownSuccess();
  AdAudio::MuteAllListeners.Raise(true);
}

void MAXInterstitial::onHidden() {
  // Requested before the record is told, so the next load is already under way when OnClosed runs.
  LoadInterstitial();
  if (m_InterstitialEventsDummy) m_InterstitialEventsDummy->OnClosed();
  AdAudio::MuteAllListeners.Raise(false);
}

}  // namespace ZandrelSDKSlim
