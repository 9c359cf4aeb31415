// The rewarded video over the SDK's rewarded calls.
#include "game/ads/MAXRewardVideo.h"

#include "game/ads/AdAudio.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MAXAdUnits.h"

namespace ZandrelSDKSlim {

// Runs the rewarded video from load to close and keeps the listeners' mute state in step with it.
// Initialize registers the SDK callbacks and then asks for the first load; each callback that
// matters is posted to a handler on the main thread. The handlers share the current request's
// events and the reward flag, which onReward sets and closeAfterHide consumes.
void MAXRewardVideo::Initialize() {
  // A call without an SDK leaves the flag clear, so Initialize can be called again once one is
  // set.
  if (m_IsInitialized || !m_Sdk) return;
  m_IsInitialized = true;
  IMediationSdk::RewardedCallbacks callbacks;
  const Poster post = MainThreadPoster();
  callbacks.Loaded = [](const std::string&) {};
  callbacks.LoadFailed = [](const std::string&, int) {};
  callbacks.Clicked = [](const std::string&) {};
  // Any of these may come on the SDK's thread: only the poster is touched there.
  callbacks.FailedToDisplay = [post, this](const std::string& i_Unit, int i_Code) {
    post([this, i_Unit, i_Code] { onDisplayFailed(i_Unit, i_Code); }, 0.0f);
  };
  callbacks.Displayed = [post, this](const std::string&) { post([this] { onDisplayed(); }, 0.0f); };
  callbacks.ReceivedReward = [post, this](const std::string&) {
    post([this] { onReward(); }, 0.0f);
  };
  callbacks.Hidden = [post, this](const std::string&) { post([this] { onHidden(); }, 0.0f); };
  m_Sdk->AddRewardedCallbacks(std::move(callbacks));
  load();
}

bool MAXRewardVideo::IsRewardVideoAvailable() const {
  return m_Sdk && m_Sdk->IsRewardedAdReady(MAXAdUnits::RewardVideo());
}

void MAXRewardVideo::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) {
  if (!IsRewardVideoAvailable()) return;
  // Null events keep those of the previous request; if there were none, ensureEvents builds a set
  // from the global callbacks.
  if (i_Events) m_RewardVideoEventsDummy = std::move(i_Events);
  ensureEvents();
  m_Sdk->ShowRewardedAd(MAXAdUnits::RewardVideo(), m_RewardVideoEventsDummy->PlacementId);
}

void MAXRewardVideo::SimulateShownSuccessAndClose() {
  ensureEvents();
  // Same order as a real view: the reward sets the flag, then the delayed close reports it.
  onReward();
  onHidden();
}

void MAXRewardVideo::SimulateFailedRewardVideoLoad() {
  ensureEvents();
  onDisplayFailed(MAXAdUnits::RewardVideo(), 100);
  onHidden();
}

void MAXRewardVideo::load() {
  if (m_Sdk) m_Sdk->LoadRewardedAd(MAXAdUnits::RewardVideo());
}

void MAXRewardVideo::ensureEvents() {
  if (m_RewardVideoEventsDummy) return;
  m_RewardVideoEventsDummy = std::make_shared<RewardVideoEvents>();
  m_RewardVideoEventsDummy->InjectCallBacks(AdsManager::RewardVideoEventsGlobal, false);
}

void MAXRewardVideo::onDisplayFailed(const std::string& i_AdUnitId, int i_ErrorCode) {
  if (m_RewardVideoEventsDummy) {
    m_RewardVideoEventsDummy->OnFailed(IAdNetworkError(i_ErrorCode, i_AdUnitId));
  }
  AdAudio::MuteAllListeners.Raise(false);
  load();
}

void MAXRewardVideo::onDisplayed() {
  AdAudio::MuteAllListeners.Raise(true);
  if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnOpened();
}

void MAXRewardVideo::onReward() {
  m_IsRVSuccess = true;
  if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnSuccess();
}

void MAXRewardVideo::onHidden() {
  // Only the close report waits; the next load is requested at once.
  MainThreadPoster()([this] { closeAfterHide(); }, k_CloseDelaySeconds);
  load();
}

void MAXRewardVideo::closeAfterHide() {
  const bool success = m_IsRVSuccess;
  // Cleared before the callbacks run, so this reward cannot count for the next video.
  m_IsRVSuccess = false;
  if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnClosed(success);
  AdAudio::MuteAllListeners.Raise(false);
}

}  // namespace ZandrelSDKSlim
