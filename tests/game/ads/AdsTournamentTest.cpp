// A whole tournament with ads paced between its rounds: over a network that fails every request
// the tournament still plays to its winner, with no ad shown and the failures reported; over a
// network that fills, interstitials show between rounds and the tournament still ends, whether
// the ads manager follows the level ends itself or the analytics manager asks for them (as in the
// game's scene) -- one interstitial per level end either way, never one from each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsTally.h"
#include "game/ads/LocalAdNetworkHost.h"
#include "game/content/AdsContent.h"
#include "game/content/AnalyticsContent.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/core/RemoteSettingsManager.h"
#include "tests/game/tournament/TournamentScene.h"

namespace {

using TournamentTests::eGameCycleType;

class AdsTournamentTest : public TournamentTests::TournamentFixture {
 protected:
  using Requests = ZR::Game::Content::AdsContent::Options::eInterstitialRequests;

  ZR::Game::Content::AdsContent::Handles BuildWithAds(
      float i_Fill, Requests i_Requests = Requests::FromLevelEvents) {
    auto& remote = ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig();
    remote.IsInterstitialEnabled.SetValue(true);
    remote.IsBannerEnabled.SetValue(true);
    remote.InterstitialLevelCompleteCounter.SetValue(1);
    Configure().Settings.Lobby.CharacterCount = {20, 20};
    BuildScene();
    if (i_Requests == Requests::FromAnalytics) {
      auto* managers = world().FindObjectOfType<ZandrelSDKSlim::Managers>();
      ZR::Game::Content::AddAnalyticsManager(
          managers->gameObject(), ZR::Game::Content::LoadAnalyticsData(Engine::Assets::Main()));
    }
    // The won round is claimed as the level-complete screen does: the level is completed first.
    m_Claims = TournamentTests::GameCycleManager::UpdateListeners.Subscribe([](eGameCycleType p) {
      if (p == eGameCycleType::MiniGameWin)
        ZR::Game::Managers::GameManager::Instance().LevelCompleted();
    });
    ZandrelSDKSlim::LocalAdNetworkSettings settings;
    settings.FillRate = i_Fill;
    settings.InitLatencySeconds = 0.2f;
    settings.LoadLatencyMinSeconds = 0.1f;
    settings.LoadLatencyMaxSeconds = 0.3f;
    settings.InterstitialCloseAfterSeconds = 0.5f;
    ZR::Game::Content::AdsContent::Options options;
    options.Seed = 3;
    options.InterstitialRequests = i_Requests;
    options.Commentary = [this](const std::string& i_Line) { lines.push_back(i_Line); };
    auto handles = ZR::Game::Content::AdsContent::Build(world(), {settings, {}}, options);
    handles.Ads->ShowInterstitialPreview = false;
    return handles;
  }
  bool Contains(const std::string& i_Text) const {
    for (const std::string& line : lines) {
      if (line.find(i_Text) != std::string::npos) return true;
    }
    return false;
  }

  // Plays a tournament over a network that fills every request, closing each ad once it shows.
  void PlayWithFillingNetwork(Requests i_Requests);

  std::vector<std::string> lines;

 private:
  Engine::Subscription m_Claims;
};

TEST_F(AdsTournamentTest, ANetworkFailingEveryRequestLeavesTheTournamentToPlayToItsEnd) {
  auto ads = BuildWithAds(0.0f);
  ASSERT_TRUE(RunUntilPhase(eGameCycleType::LobbyWinner, 60 * 240));
  EXPECT_EQ(ads.Tally->InterstitialsShown, 0);
  EXPECT_EQ(ads.Tally->RewardedVideosShown, 0);
  EXPECT_TRUE(ads.Ads->Interstitials().IsInterstitialPendingToShow())
      << "the first due interstitial should wait for an ad that never came";
  EXPECT_TRUE(Contains("interstitial load failed: 204"));
  EXPECT_TRUE(Contains("banner load failed: 204"));
}

TEST_F(AdsTournamentTest, InterstitialsShowBetweenRoundsAndTheTournamentStillEnds) {
  PlayWithFillingNetwork(Requests::FromLevelEvents);
}

TEST_F(AdsTournamentTest, InterstitialsAskedByTheAnalyticsManagerShowOncePerLevelEnd) {
  PlayWithFillingNetwork(Requests::FromAnalytics);
}

void AdsTournamentTest::PlayWithFillingNetwork(Requests i_Requests) {
  auto ads = BuildWithAds(1.0f, i_Requests);
  // Someone closes each ad once its close control shows.
  Engine::Subscription closer;
  int rounds = 0;
  closer = TournamentTests::GameCycleManager::UpdateListeners.Subscribe([&](eGameCycleType p) {
    if (p == eGameCycleType::MiniGameWin) ++rounds;
  });
  bool ended = world().RunUntil(
      [&] {
        if (ads.Network->Showing() != ZandrelSDKSlim::LocalAdNetworkHost::eShowing::None) {
          ads.Network->CloseAd();
        }
        return cycle->GameCycleType() == eGameCycleType::LobbyWinner;
      },
      60 * 240);
  ASSERT_TRUE(ended);
  EXPECT_GE(rounds, 3);
  EXPECT_EQ(ads.Tally->InterstitialsShown, rounds) << "one interstitial per completed round";
  EXPECT_GE(ads.Tally->BannersShown, 1);
  EXPECT_TRUE(Contains("ad: banner shown"));
}

}  // namespace
