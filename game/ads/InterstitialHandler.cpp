// The interstitial pacing at level ends.
#include "game/ads/InterstitialHandler.h"

#include "game/ads/AdsManager.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {
namespace {

// Decides at a level end whether to ask m_Ads for an interstitial. TryShowInterstitial applies the
// remote switch and the minimum level, settles time-based requests by the cool-down alone, and
// passes the other types to tryShowInterstitial. That one counts down separately for failed and
// completed levels but keeps a single pending flag for both.
FirebaseRemoteConfigBase& remote() { return RemoteSettingsManager::Instance().RemoteConfig(); }

int currentLevel() {
  // Without a storage manager the level is 0, so any positive minimum level holds interstitials
  // back.
  if (ZR::Game::Managers::StorageManager::IsInstanceNull()) return 0;
  return ZR::Game::Managers::StorageManager::Instance().CurrentLevel();
}

}  // namespace

bool InterstitialHandler::isCoolDownSatisfied() {
  if (ZR::Game::Managers::StorageManager::IsInstanceNull()) return true;
  return ZR::Game::Managers::StorageManager::Instance().InterstitialCoolDownCounter <= 0;
}

int InterstitialHandler::remoteCountOf(InterstitialType i_Type) {
  return i_Type == InterstitialType::LevelFailed
             ? remote().InterstitialLevelFailedCounter.Value()
             : remote().InterstitialLevelCompleteCounter.Value();
}

int& InterstitialHandler::counterOf(InterstitialType i_Type) {
  int& counter = i_Type == InterstitialType::LevelFailed ? m_InterstitialLevelFailedCounter
                                                         : m_InterstitialLevelCompleteCounter;
  // A negative counter is refilled from the remote value. With a remote count of 3, successive
  // level ends take it to 2, 1 and then 0, when the ad is due.
  if (counter < 0) counter = remoteCountOf(i_Type);
  return counter;
}

void InterstitialHandler::TryShowInterstitial(InterstitialType i_Type) {
  if (!remote().IsInterstitialEnabled.Value()) return;
  if (currentLevel() < remote().InterstitialMinLevel.Value()) return;
  if (i_Type == InterstitialType::TimeBased) {
    if (isCoolDownSatisfied()) m_Ads.ShowInterstitial({}, "None", {}, {}, {});
    return;
  }
  tryShowInterstitial(i_Type);
}

void InterstitialHandler::tryShowInterstitial(InterstitialType i_Type) {
  if (m_IsInterstitialPendingToShow) {
    // Counters rest while something is pending.
    if (isCoolDownSatisfied() && m_Ads.IsInterstitialLoaded()) {
      m_Ads.ShowInterstitial({}, "None", {}, {}, {});
      m_IsInterstitialPendingToShow = false;
    } else if (!m_Ads.IsInterstitialLoaded()) {
      // A load that failed is not retried by the network: without asking again the pending
      // interstitial, and every later one, would wait forever.
      m_Ads.LoadInterstitial();
    }
    return;
  }
  // A count of 0 turns this outcome off. Without the check, the counter would go from 0 to -1, be
  // refilled to 0 and pass as due at each level end.
  if (remoteCountOf(i_Type) <= 0) return;
  int& counter = counterOf(i_Type);
  --counter;
  if (counterOf(i_Type) != 0) return;
  if (!isCoolDownSatisfied()) {
    counter = -1;
    m_IsInterstitialPendingToShow = true;
  } else if (m_Ads.IsInterstitialLoaded()) {
    m_Ads.ShowInterstitial({}, "None", {}, {}, {});
    counter = -1;
  } else {
    m_IsInterstitialPendingToShow = true;
    m_Ads.LoadInterstitial();
  }
}

}  // namespace ZandrelSDKSlim
