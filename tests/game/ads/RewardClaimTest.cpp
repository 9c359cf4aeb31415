// The level-complete screen's video claim over the local network: with a video ready the screen
// offers it and a video watched to the end grants the multiplied reward; with a network that
// fills nothing the screen offers only the plain claim.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsHelperManager.h"
#include "game/ads/AdsTally.h"
#include "game/ads/LocalAdNetworkHost.h"
#include "game/content/AdsContent.h"
#include "game/content/ResultsContent.h"
#include "game/core/GameConfig.h"
#include "game/managers/CoinManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/results/LevelCompleteController.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZandrelSDKSlim::LocalAdNetworkHost;
using ZR::Game::Managers::CoinManager;

// Runs the level-complete panel and its coin counter against a local ad network whose fill rate
// each test chooses, calls the claim handlers directly and judges the result by the coin manager's
// count. Build must come first in a test, since it creates the managers and fills the handles that
// the tests read. Payouts are awaited over frames, because the coins need not arrive in the call
// that claims them.
class RewardClaimTest : public GameTests::GameTestFixture {
 protected:
  void Build(float i_Fill) {
    CreateManagers();
    world().CreateGameObject("GameCycle").AddComponent<ZR::Game::Managers::GameCycleManager>();
    ZandrelSDKSlim::LocalAdNetworkSettings settings;
    settings.FillRate = i_Fill;
    settings.InitLatencySeconds = 0.5f;
    settings.LoadLatencyMinSeconds = 0.5f;
    // Equal bounds leave no spread in the load latency, so with the half second of initialisation
    // a first video is due about one second in, well within the wait below.
    settings.LoadLatencyMaxSeconds = 0.5f;
    ads = ZR::Game::Content::AdsContent::Build(world(), {settings, {}}, {});
    const auto data = ZR::Game::Content::LoadResultsScreensData(Engine::Assets::Main());
    Engine::GameObject& screen = world().CreateGameObject("Screens");
    Engine::RectTransform::Ensure(screen).SetSizeDelta({720.0f, 1280.0f});
    hud = ZR::Game::Content::BuildCoinCounter(screen, data);
    panel = ZR::Game::Content::BuildLevelCompletePanel(screen, data, hud.Icon.Get());
    RunFrames(3 * 60);  // the network initialises and loads its first video
    // The panel is switched on only after the wait, so a loaded video can already be there when it
    // appears.
    panel.Root->SetActive(true);
    RunFrames(2);
  }
  int Coins() const { return CoinManager::Instance().CoinCount(); }

  ZR::Game::Content::AdsContent::Handles ads;
  ZR::Game::Content::CoinCounterHud hud;
  ZR::Game::Content::LevelCompletePanel panel;
};

TEST_F(RewardClaimTest, AVideoWatchedToTheEndGrantsTheMultipliedReward) {
  Build(1.0f);
  ASSERT_TRUE(panel.Controller->m_AdsMenu->activeSelf()) << "no video offered";
  const int before = Coins();
  panel.Controller->ClaimRewardDown();
  LocalAdNetworkHost& network = *ads.Network.Get();
  ASSERT_TRUE(world().RunUntil([&] { return network.IsRewardWatched(); }, 10 * 60));
  // The test closes the ad itself once it counts as watched, and waits for the coins only after
  // that.
  network.CloseAd();
  const auto& reward = ZR::Game::Data::GameConfig::Instance()->Settings.LevelCompleteReward;
  // The gain must match exactly: with Simple at 50 and RewardX at 3, for example, the count has to
  // rise by 150.
  ASSERT_TRUE(
      world().RunUntil([&] { return Coins() == before + reward.Simple * reward.RewardX; }, 10 * 60))
      << "coins: " << Coins() - before;
  EXPECT_EQ(ads.Tally->CoinsFromVideos, reward.Simple * reward.RewardX);
}

TEST_F(RewardClaimTest, WithoutAnyFillOnlyThePlainClaimIsOffered) {
  Build(0.0f);
  EXPECT_FALSE(panel.Controller->m_AdsMenu->activeSelf());
  EXPECT_TRUE(panel.Controller->m_NoAdsMenu->activeSelf());
  const int before = Coins();
  panel.Controller->ClaimRewardDown();  // nothing to show: no answer, no coins
  // Running on for 60 frames gives a late payout time to show before the count is compared.
  RunFrames(60);
  EXPECT_EQ(Coins(), before);
  panel.Controller->ClaimSimpleNoAdsDown();
  const int simple = ZR::Game::Data::GameConfig::Instance()->Settings.LevelCompleteReward.Simple;
  EXPECT_TRUE(world().RunUntil([&] { return Coins() == before + simple; }, 10 * 60));
}

}  // namespace
