// Counting the ads of a session.
#include "game/ads/AdsTally.h"

#include "game/ads/AdsManager.h"
#include "game/core/GameConfig.h"

namespace ZandrelSDKSlim {
namespace {

// Keeps session totals by listening to the ads manager's static global records while the component
// is enabled. OnEnable stores one listener id per slot of m_Ids and OnDisable removes by the same
// slots, so both lists must change together. The totals are not cleared on enabling, so they run
// on across a disable.
constexpr const char* kLevelCompletePlacement = "RV_LevelComple";

}  // namespace

void AdsTally::OnEnable() {
  m_Ids[0] = AdsManager::InterstitialEventsGlobal.ShownEvent.Add(
      [this](const std::string&) { ++InterstitialsShown; });
  m_Ids[1] = AdsManager::RewardVideoEventsGlobal.OpenEvent.Add(
      [this](const std::string&) { ++RewardedVideosShown; });
  m_Ids[2] = AdsManager::RewardVideoEventsGlobal.CloseEvent.Add(
      [this](const std::string& i_Placement, bool i_Rewarded) {
        // Closing is also reported for videos left without their reward.
        if (!i_Rewarded) return;
        ++RewardedVideosRewarded;
        if (i_Placement != kLevelCompletePlacement) return;
        if (const ZR::Game::Data::GameConfig* config = ZR::Game::Data::GameConfig::Instance()) {
          const auto& reward = config->Settings.LevelCompleteReward;
          // With Simple 50 and RewardX 3, one video adds 150.
          CoinsFromVideos += reward.Simple * reward.RewardX;
        }
      });
  m_Ids[3] =
      AdsManager::BannerEventsGlobal.ShownEvent.Add([this](const std::string&) { ++BannersShown; });
}

void AdsTally::OnDisable() {
  AdsManager::InterstitialEventsGlobal.ShownEvent.Remove(m_Ids[0]);
  AdsManager::RewardVideoEventsGlobal.OpenEvent.Remove(m_Ids[1]);
  AdsManager::RewardVideoEventsGlobal.CloseEvent.Remove(m_Ids[2]);
  AdsManager::BannerEventsGlobal.ShownEvent.Remove(m_Ids[3]);
}

}  // namespace ZandrelSDKSlim
