// The ads manager: when the adapter is initialised, what the remote switches let through, the
// cool-downs that shown ads start, the availability poll, and one answer per rewarded request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/ads/AdsHelperManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"
#include "tests/game/ads/AdsTestNetwork.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using AdsTests::TestNetwork;
using ZandrelSDKSlim::AdsManager;
using ZandrelSDKSlim::FirebaseRemoteConfigBase;
using ZandrelSDKSlim::RemoteSettingsManager;

// Runs the ads manager over a scripted adapter, so each test decides when initialisation finishes,
// what is available and how a request ends. Requests go from the manager to the adapter, which
// keeps the event record it was handed; the test then calls that record to play the network's
// answer and checks the counters in storage or the static events. Remote switches and cool-downs
// are shared through singletons, and the tests set them before building the manager.
class AdsManagerTest : public GameTests::GameTestFixture {
 protected:
  void Build(int i_TimeoutSeconds = 0) {
    CreateManagers();
    Engine::World::CreationBatch batch(world());
    Engine::GameObject& object = world().CreateGameObject("Ads");
    network = &world().CreateGameObject("Network", &object).AddComponent<TestNetwork>();
    ads = &object.AddComponent<AdsManager>();
    // The timeout and the adapter are assigned while `batch` is still open; keep further setup of
    // the manager inside this scope.
    ads->RemoteConfigTimeoutSeconds = i_TimeoutSeconds;
    ads->SetMediationNetwork(network);
  }
  void BuildInitialised() {
    Build();
    // FinishInit has a completion callback to run only if the manager has already called Init, so
    // this relies on the default timeout of 0 in Build.
    network->FinishInit();
  }
  static FirebaseRemoteConfigBase& Remote() {
    return RemoteSettingsManager::Instance().RemoteConfig();
  }
  static ZR::Game::Managers::StorageManager& Storage() {
    return ZR::Game::Managers::StorageManager::Instance();
  }

  TestNetwork* network = nullptr;
  AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, InitialisationWaitsForTheRemoteValuesOrItsTimeoutAndHappensOnce) {
  Build(3);
  // Five steps of 0.5 s make 2.5 s, short of the 3 s timeout; the two steps below bring it to 3.5
  // s.
  StepSeconds(0.5f, 5);
  EXPECT_EQ(network->initCalls, 0) << "initialised before the remote values or the timeout";
  StepSeconds(0.5f, 2);
  EXPECT_EQ(network->initCalls, 1) << "the timeout ran out without initialising";
  // Values arriving after the timeout do not start the adapter again.
  RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Raise(true);
  EXPECT_EQ(network->initCalls, 1);
  EXPECT_FALSE(ads->IsInit()) << "initialised before the network said so";
  network->FinishInit();
  EXPECT_TRUE(ads->IsInit());

  // The remote values first: the timeout no longer starts anything.
  RestartWorld();
  Build(3);
  RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Raise(true);
  EXPECT_EQ(network->initCalls, 1);
  // Five seconds pass, well beyond the 3 s timeout, so a timer left running after the remote
  // values came would show up as a second call.
  StepSeconds(0.5f, 10);
  EXPECT_EQ(network->initCalls, 1);

  // Without the master switch nothing is ever started.
  RestartWorld();
  // Set after the restart and before Build, because with a timeout of 0 the manager would
  // otherwise be free to start the adapter straight away.
  Remote().IsAdsEnabled.SetValue(false);
  Build(0);
  StepSeconds(0.5f, 10);
  EXPECT_EQ(network->initCalls, 0);
}

TEST_F(AdsManagerTest, WithTheDefaultSwitchesOnlyRewardedVideosShow) {
  BuildInitialised();
  StepSeconds(0.5f, 4);  // past the delayed start
  // Both ads are ready, so a request that does not reach the adapter was held back by its switch
  // and not by a missing ad.
  network->interstitialReady = true;
  network->videoReady = true;
  ads->InvokeBannerShown();
  ads->InvokeInterstitialShown();
  ads->ShowRewardVideo_Debug();
  EXPECT_EQ(network->calls, std::vector<std::string>{"video Debug"});
  EXPECT_EQ(network->loads, 0);
}

TEST_F(AdsManagerTest, TheDelayedStartShowsTheBannerAndLoadsTheFirstInterstitial) {
  Remote().IsBannerEnabled.SetValue(true);
  Remote().IsInterstitialEnabled.SetValue(true);
  BuildInitialised();
  int shown = 0;
  Engine::Subscription watch = AdsManager::OnBannerShown.Subscribe([&] { ++shown; });
  // Half a second passes without a banner; the three steps below reach 1.25 s, so the delay has to
  // end between those two points.
  StepSeconds(0.25f, 2);
  EXPECT_TRUE(network->calls.empty()) << "the banner came before BannerDelayStart";
  StepSeconds(0.25f, 3);
  ASSERT_EQ(network->calls, std::vector<std::string>{"banner None"});
  EXPECT_EQ(network->loads, 1);
  // The adapter reports the banner shown through the record it was given.
  network->banner->OnShown();
  EXPECT_EQ(shown, 1);
  // "None" keeps the placement of the last named request.
  ads->ShowBanner({}, "Menu", {}, {}, {});
  ads->ShowBanner({}, "None", {}, {}, {});
  EXPECT_EQ(network->calls.back(), "banner Menu");
}

TEST_F(AdsManagerTest, AShownInterstitialAndARewardedVideoStartTheirCoolDowns) {
  Remote().InterstitialCoolDown.SetValue(30);
  Remote().RewardVideoCoolDown.SetValue(12);
  Remote().IsInterstitialEnabled.SetValue(true);
  BuildInitialised();
  // With the preview off the request reaches the adapter within the same call, so the record is
  // there to assert on without running a frame.
  ads->ShowInterstitialPreview = false;
  network->interstitialReady = true;
  ads->InvokeInterstitialShown();
  ASSERT_TRUE(network->interstitial);
  network->interstitial->OnShownSuccess();
  EXPECT_EQ(Storage().InterstitialCoolDownCounter, 30);
  EXPECT_EQ(Storage().TotalInterstitialsWatched(), 1);

  network->videoReady = true;
  ads->ShowRewardVideo_Debug();
  ASSERT_TRUE(network->video);
  network->video->OnClosed(false);
  EXPECT_EQ(Storage().InterstitialCoolDownCounter, 30) << "a video without reward changed it";
  EXPECT_EQ(Storage().TotalVideosWatched(), 0);
  // The same record is closed again, now with the reward. The counter goes from 30 down to 12, so
  // the video's cool-down replaces the running value; it is neither added to it nor ignored for
  // being shorter.
  network->video->OnClosed(true);
  EXPECT_EQ(Storage().InterstitialCoolDownCounter, 12);
  EXPECT_EQ(Storage().TotalVideosWatched(), 1);
}

TEST_F(AdsManagerTest, TheAvailabilityPollReportsChangesEveryTwoSeconds) {
  BuildInitialised();
  std::vector<bool> changes;
  Engine::Subscription watch = AdsManager::OnRewardVideoAvailabilityChange.Subscribe(
      [&](bool i_Available) { changes.push_back(i_Available); });
  network->videoReady = true;
  // Seven steps of 0.25 s make 1.75 s; the single step after them lands on the two-second poll.
  StepSeconds(0.25f, 7);
  EXPECT_TRUE(changes.empty()) << "polled before two seconds";
  StepSeconds(0.25f, 1);
  EXPECT_EQ(changes, std::vector<bool>{true});
  // Four more seconds cover two further polls with the video still ready, and neither may report.
  StepSeconds(0.25f, 16);
  EXPECT_EQ(changes, std::vector<bool>{true}) << "an unchanged state was reported again";
  network->videoReady = false;
  StepSeconds(0.25f, 8);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(AdsManagerTest, ARewardedRequestAnswersOnceWhetherItClosesOrFailsToDisplay) {
  BuildInitialised();
  // The test registers no video source with the helper; the answers below show that the setup in
  // Build already connects it to the adapter.
  ZR::Game::Managers::AdsHelperManager& helper = ZR::Game::Managers::AdsHelperManager::Instance();
  std::vector<bool> answers;
  auto record = [&](bool i_Success) { answers.push_back(i_Success); };

  EXPECT_FALSE(helper.IsRewardVideoLoaded());
  helper.ShowRewardVideo("RV_LevelComple", record);
  EXPECT_TRUE(network->calls.empty()) << "a request without a loaded video reached the network";

  network->videoReady = true;
  ASSERT_TRUE(helper.IsRewardVideoLoaded());
  helper.ShowRewardVideo("RV_LevelComple", record);
  ASSERT_TRUE(network->video);
  // A failure to display, then a close: one answer, the failure's.
  network->video->OnFailed(ZandrelSDKSlim::IAdNetworkError(100, "unit"));
  network->video->OnClosed(false);
  EXPECT_EQ(answers, std::vector<bool>{false});

  // A new request gets a new record and its own single answer, so the earlier false stays in the
  // list and one true is added. OnSuccess and OnClosed together must not add two.
  helper.ShowRewardVideo("RV_LevelComple", record);
  network->video->OnSuccess();
  network->video->OnClosed(true);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdsManagerTest, PauseNotificationsReachTheAdapter) {
  BuildInitialised();
  Engine::Application::pauseChanged.Raise(true);
  Engine::Application::pauseChanged.Raise(false);
  // Comparing the whole list also proves that each notification is passed on once and in order.
  EXPECT_EQ(network->calls, (std::vector<std::string>{"paused", "resumed"}));
}

}  // namespace
