// The ads over the local network, as the game uses them: the network loads after its latency and
// fills as configured, a rewarded video grants its reward only when watched to the end, failures
// reach the request's callbacks with their codes, a close arriving after the ads went away is
// dropped, and a seeded session replays the same ad events at the same frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsHelperManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsTally.h"
#include "game/ads/LocalAdNetworkHost.h"
#include "game/ads/MAXInterstitial.h"
#include "game/ads/MAXRewardVideo.h"
#include "game/content/AdsContent.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZandrelSDKSlim::AdsManager;
using ZandrelSDKSlim::LocalAdNetworkHost;
using ZandrelSDKSlim::LocalAdNetworkSettings;
using ZR::Game::Content::AdsContent;

// Plays the ads through the content builder and the simulated local network, where loading,
// showing and closing take frames instead of being answered by the test. A test builds with chosen
// settings, runs 1/60 s frames until an ad is available, asks for it through the helper or the ads
// manager, then acts as the viewer with SkipAd and CloseAd. Results are read from the callbacks,
// the tally, the stored totals and the commentary lines. Answers can arrive some frames after a
// close, so the tests run on before checking them.
class LocalAdNetworkThreadTest : public GameTests::GameTestFixture {
 protected:
  static LocalAdNetworkSettings Settings(float i_Fill) {
    LocalAdNetworkSettings settings;
    settings.FillRate = i_Fill;
    settings.InitLatencySeconds = 1.0f;
    // Equal bounds make every load take 0.5 s, so with the 1 s initialisation the first ad cannot
    // be there before about 1.5 s.
    settings.LoadLatencyMinSeconds = 0.5f;
    settings.LoadLatencyMaxSeconds = 0.5f;
    settings.DisplayFailureRate = 0.0f;
    settings.RewardedVideoSeconds = 8.0f;
    settings.RewardedSkipAfterSeconds = 3.0f;
    settings.InterstitialCloseAfterSeconds = 3.0f;
    return settings;
  }
  AdsContent::Handles Build(const LocalAdNetworkSettings& i_Settings, uint64_t i_Seed = 7) {
    CreateManagers();
    AdsContent::Options options;
    options.Seed = i_Seed;
    options.Commentary = [this](const std::string& i_Line) {
      // The frame number is part of each line, so comparing two transcripts compares the timing of
      // the events as well as their text.
      lines.push_back(std::to_string(Engine::Time::frameCount()) + " " + i_Line);
    };
    return AdsContent::Build(world(), {i_Settings, {}}, options);
  }
  // Frames of 1/60 s until the condition holds; false after `i_Seconds`.
  bool RunFor(float i_Seconds, const std::function<bool()>& i_Done) {
    // Seconds become whole frames, with any fraction cut off: 0.5 s gives 30 frames and 9 s gives
    // 540.
    return world().RunUntil(i_Done, static_cast<int>(i_Seconds * 60.0f));
  }
  static ZR::Game::Managers::AdsHelperManager& Helper() {
    return ZR::Game::Managers::AdsHelperManager::Instance();
  }

  std::vector<std::string> lines;
};

TEST_F(LocalAdNetworkThreadTest, AVideoIsOfferedAfterTheLatencyAndRewardsOnlyWhenWatchedToTheEnd) {
  AdsContent::Handles ads = Build(Settings(1.0f));
  LocalAdNetworkHost& network = *ads.Network.Get();
  RunFrames(60);  // one second: the network is just initialising
  EXPECT_FALSE(Helper().IsRewardVideoLoaded()) << "a video before initialisation and latency";
  ASSERT_TRUE(RunFor(2.0f, [] { return Helper().IsRewardVideoLoaded(); }));

  // Skipped after four seconds: no reward.
  std::vector<bool> answers;
  Helper().ShowRewardVideo("RV_LevelComple", [&](bool i_Success) { answers.push_back(i_Success); });
  ASSERT_TRUE(
      RunFor(0.5f, [&] { return network.Showing() == LocalAdNetworkHost::eShowing::Rewarded; }));
  // The video has only just appeared, so the 3 s before a skip is allowed have not passed and this
  // call must change nothing.
  network.SkipAd();
  EXPECT_EQ(network.Showing(), LocalAdNetworkHost::eShowing::Rewarded) << "skipped before allowed";
  // Four seconds is past the 3 s skip limit but short of the 8 s length, so CloseAd must still be
  // refused while SkipAd is accepted.
  RunFrames(4 * 60);
  network.CloseAd();
  EXPECT_EQ(network.Showing(), LocalAdNetworkHost::eShowing::Rewarded)
      << "closed as watched before the end";
  network.SkipAd();
  ASSERT_TRUE(RunFor(1.0f, [&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ZR::Game::Managers::StorageManager::Instance().TotalVideosWatched(), 0);

  // The next video, watched to its end, then closed: the reward.
  ASSERT_TRUE(RunFor(2.0f, [] { return Helper().IsRewardVideoLoaded(); })) << "no reload";
  Helper().ShowRewardVideo("RV_LevelComple", [&](bool i_Success) { answers.push_back(i_Success); });
  // Nine seconds leave room for the 8 s video and the frames it needs to appear.
  ASSERT_TRUE(RunFor(9.0f, [&] { return network.IsRewardWatched(); }));
  network.CloseAd();
  ASSERT_TRUE(RunFor(1.0f, [&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(ZR::Game::Managers::StorageManager::Instance().TotalVideosWatched(), 1);
  // The skipped video counts as shown but not as rewarded, which gives two against one.
  EXPECT_EQ(ads.Tally->RewardedVideosShown, 2);
  EXPECT_EQ(ads.Tally->RewardedVideosRewarded, 1);
}

TEST_F(LocalAdNetworkThreadTest, ANetworkWithoutFillNeverOffersAnAdAndReportsItsErrors) {
  ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig().IsInterstitialEnabled.SetValue(
      true);
  AdsContent::Handles ads = Build(Settings(0.0f));
  std::vector<int> codes;
  AdsManager::InterstitialEventsGlobal.ShownFailEvent.Add(
      [&](const std::string&, const ZandrelSDKSlim::IAdNetworkError& i_Error) {
        codes.push_back(i_Error.getCode());
      });
  // Ten seconds are far beyond the 1.5 s of initialisation and first load, so a missing ad is down
  // to the fill rate of 0 and not to waiting too little.
  RunFrames(10 * 60);
  EXPECT_FALSE(Helper().IsRewardVideoLoaded());
  EXPECT_FALSE(ads.Ads->IsInterstitialLoaded());
  ads.Ads->ShowInterstitialPreview = false;
  ads.Ads->InvokeInterstitialShown();
  RunFrames(60);
  EXPECT_EQ(ads.Network->Showing(), LocalAdNetworkHost::eShowing::None);
  EXPECT_EQ(ads.Tally->InterstitialsShown, 0);
  bool reported = false;
  // Lines begin with a frame number, so the failure text is searched for anywhere in them.
  for (const std::string& line : lines)
    reported |= line.find("load failed: 204") != std::string::npos;
  EXPECT_TRUE(reported) << "the network's failure was not told";
}

TEST_F(LocalAdNetworkThreadTest, AnInterstitialShowsBehindItsCountdownAndClosesAfterItsWait) {
  ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig().IsInterstitialEnabled.SetValue(
      true);
  AdsContent::Handles ads = Build(Settings(1.0f));
  LocalAdNetworkHost& network = *ads.Network.Get();
  ASSERT_TRUE(RunFor(4.0f, [&] { return ads.Ads->IsInterstitialLoaded(); }));
  // The preview is left on here, unlike in the other interstitial tests, so the request starts a
  // countdown before the ad.
  ads.Ads->InvokeInterstitialShown();
  RunFrames(60);  // the countdown's 3, 2 (1.0 s)
  EXPECT_EQ(network.Showing(), LocalAdNetworkHost::eShowing::None) << "shown before the countdown";
  ASSERT_TRUE(
      RunFor(1.0f, [&] { return network.Showing() != LocalAdNetworkHost::eShowing::None; }));
  network.CloseAd();
  EXPECT_EQ(network.Showing(), LocalAdNetworkHost::eShowing::Interstitial) << "closed too early";
  // Three seconds match InterstitialCloseAfterSeconds; the same CloseAd that was refused above is
  // now accepted.
  RunFrames(3 * 60);
  network.CloseAd();
  RunFrames(2);
  EXPECT_EQ(network.Showing(), LocalAdNetworkHost::eShowing::None);
  EXPECT_EQ(ads.Tally->InterstitialsShown, 1);
  EXPECT_EQ(ZR::Game::Managers::StorageManager::Instance().TotalInterstitialsWatched(), 1);
}

TEST_F(LocalAdNetworkThreadTest, ACloseArrivingAfterTheAdsWentAwayIsDropped) {
  AdsContent::Handles ads = Build(Settings(1.0f));
  LocalAdNetworkHost& network = *ads.Network.Get();
  ASSERT_TRUE(RunFor(3.0f, [] { return Helper().IsRewardVideoLoaded(); }));
  int answers = 0;
  Helper().ShowRewardVideo("RV_LevelComple", [&](bool) { ++answers; });
  ASSERT_TRUE(RunFor(9.0f, [&] { return network.IsRewardWatched(); }));
  network.CloseAd();
  // The rewarded part goes before the network's hidden callback reaches it.
  auto* video = world().FindObjectOfType<ZandrelSDKSlim::MAXRewardVideo>(true);
  ASSERT_NE(video, nullptr);
  // Must come straight after CloseAd with no frame run between them. A frame in between could
  // deliver the close while the part still exists, and the test would no longer cover a late one.
  world().Destroy(&video->gameObject());
  // Half a second gives the late close time to arrive, so the zero answers below mean it was
  // dropped and not merely still on its way.
  RunFrames(30);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(ZR::Game::Managers::StorageManager::Instance().TotalVideosWatched(), 0);
}

TEST_F(LocalAdNetworkThreadTest, ASeededSessionReplaysTheSameAdEventsAtTheSameFrames) {
  ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig().IsInterstitialEnabled.SetValue(
      true);
  ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig().IsBannerEnabled.SetValue(true);
  // Half the fill and a wide latency range, 0.2 to 3 s, leave both the outcome and the moment of
  // each load open, so different seeds have room to differ.
  LocalAdNetworkSettings settings = Settings(0.5f);
  settings.LoadLatencyMinSeconds = 0.2f;
  settings.LoadLatencyMaxSeconds = 3.0f;
  auto session = [&](uint64_t i_Seed) {
    RestartWorld();
    // Cleared after the restart, so nothing the previous session wrote remains. The frame count
    // must start over with the world too, or equal sessions would give different lines.
    lines.clear();
    AdsContent::Handles ads = Build(settings, i_Seed);
    ads.Ads->ShowInterstitialPreview = false;
    // Each round runs 90 + 240 = 330 frames, so twelve rounds cover 3960 frames, or 66 s.
    for (int i = 0; i < 12; ++i) {
      RunFrames(90);
      ads.Ads->InvokeInterstitialShown();
      RunFrames(4 * 60);
      // Called whether or not an ad is up, since at this fill rate a round may have none to show.
      ads.Network->CloseAd();
    }
    return lines;
  };
  const std::vector<std::string> first = session(11);
  // Guards the comparisons below: two empty transcripts would be equal and prove nothing.
  ASSERT_GT(first.size(), 4u);
  EXPECT_EQ(session(11), first);
  EXPECT_NE(session(12), first) << "the seed does not reach the network";
}

}  // namespace
