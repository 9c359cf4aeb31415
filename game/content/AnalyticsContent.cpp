// The analytics manager as the managers' root carries it.
#include "game/content/AnalyticsContent.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/services/AnalyticsManager.h"

namespace ZR::Game::Content {

ZandrelSDKSlim::AnalyticsManagerData LoadAnalyticsData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<ZandrelSDKSlim::AnalyticsManagerData>(
      ZandrelSDKSlim::AnalyticsManagerData::kAssetPath);
}

Managers::AnalyticsManager& AddAnalyticsManager(
    Engine::GameObject& i_ManagersRoot, const ZandrelSDKSlim::AnalyticsManagerData& i_Data) {
  Engine::GameObject& object =
      i_ManagersRoot.world().CreateGameObject("AnalyticsManager", &i_ManagersRoot);
  // Configured before it wakes.
  object.SetActive(false);
  auto& manager = object.AddComponent<Managers::AnalyticsManager>();
  manager.SendGameLaunchEvent = i_Data.SendGameLaunchEvent;
  manager.SendGameLaunchEventAppsFlyer = i_Data.SendGameLaunchEventAppsFlyer;
  manager.SendAdsEventsAppsFlyer = i_Data.SendAdsEventsAppsFlyer;
  manager.AnalyticsServices = i_Data.Services();
  manager.IsCurrentLevelZeroBased = i_Data.IsCurrentLevelZeroBased;
  // Every ad shown or failed, as the ads manager's records report it (none without ads).
  using Ads = ZandrelSDKSlim::AdsManager;
  manager.SubscribeAdEvents(Ads::BannerEventsGlobal, Ads::InterstitialEventsGlobal,
                            Ads::RewardVideoEventsGlobal);
  object.SetActive(true);
  return manager;
}

}  // namespace ZR::Game::Content
