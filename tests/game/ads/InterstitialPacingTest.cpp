// The interstitial pacing at level ends: every N levels of an outcome, the minimum level, the
// pending interstitial across a missing ad, and the cool-down in counter seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"
#include "tests/game/ads/AdsTestNetwork.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using AdsTests::TestNetwork;
using ZandrelSDKSlim::AdsManager;
using Type = ZandrelSDKSlim::InterstitialHandler::InterstitialType;

class InterstitialPacingTest : public GameTests::GameTestFixture {
 protected:
  void Build() {
    ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig().IsInterstitialEnabled.SetValue(
        true);
    CreateManagers();
    {
      Engine::World::CreationBatch batch(world());
      Engine::GameObject& object = world().CreateGameObject("Ads");
      network = &world().CreateGameObject("Network", &object).AddComponent<TestNetwork>();
      ads = &object.AddComponent<AdsManager>();
      ads->SetMediationNetwork(network);
    }
    network->FinishInit();
    network->interstitialReady = true;
    ZR::Game::Managers::StorageManager::Instance().SetCurrentLevel(1);
  }
  static ZandrelSDKSlim::FirebaseRemoteConfigBase& Remote() {
    return ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig();
  }
  // The level ends (of the given types) at which an interstitial was shown, counted from 1.
  std::vector<int> ShownAt(const std::vector<Type>& i_Ends, const std::vector<bool>& i_Loaded) {
    std::vector<int> shown;
    for (size_t i = 0; i < i_Ends.size(); ++i) {
      network->interstitialReady = i < i_Loaded.size() ? i_Loaded[i] : true;
      const int before = network->Count("interstitial");
      ads->Interstitials().TryShowInterstitial(i_Ends[i]);
      if (network->Count("interstitial") > before) shown.push_back(static_cast<int>(i) + 1);
    }
    return shown;
  }

  TestNetwork* network = nullptr;
  AdsManager* ads = nullptr;
};

TEST_F(InterstitialPacingTest, CountersShowEveryNthLevelOfTheirOutcome) {
  struct Case {
    const char* name;
    int completeEvery;
    int failedEvery;
    std::vector<Type> ends;
    std::vector<int> shown;
  };
  const Type C = Type::LevelCompleted;
  const Type F = Type::LevelFailed;
  const std::vector<Case> cases = {
      {"every third completed", 3, 0, {C, C, C, C, C, C, C}, {3, 6}},
      {"each outcome its own counter", 2, 2, {C, F, C, F}, {3, 4}},
      {"a counter of 0 never shows", 0, 0, {C, F, C, F}, {}},
      {"every completed level", 1, 0, {C, C, F, C}, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    Remote().InterstitialLevelCompleteCounter.SetValue(c.completeEvery);
    Remote().InterstitialLevelFailedCounter.SetValue(c.failedEvery);
    Build();
    EXPECT_EQ(ShownAt(c.ends, {}), c.shown);
  }
}

TEST_F(InterstitialPacingTest, BelowTheMinimumLevelOrSwitchedOffNothingShows) {
  Remote().InterstitialLevelCompleteCounter.SetValue(1);
  Remote().InterstitialMinLevel.SetValue(3);
  Build();
  EXPECT_TRUE(ShownAt({Type::LevelCompleted, Type::TimeBased}, {}).empty());
  ZR::Game::Managers::StorageManager::Instance().SetCurrentLevel(3);
  EXPECT_EQ(ShownAt({Type::LevelCompleted}, {}), std::vector<int>{1});
  Remote().IsInterstitialEnabled.SetValue(false);
  EXPECT_TRUE(ShownAt({Type::LevelCompleted, Type::TimeBased}, {}).empty());
}

TEST_F(InterstitialPacingTest, AnInterstitialDueWithoutAnAdStaysPendingAcrossOutcomes) {
  Remote().InterstitialLevelCompleteCounter.SetValue(2);
  Remote().InterstitialLevelFailedCounter.SetValue(5);
  Build();
  const Type C = Type::LevelCompleted;
  // The second completed level finds no ad: the ad is asked for and the show waits; the next
  // level end of any outcome with an ad shows it, and the counter starts again one level late.
  const int loadsBefore = network->loads;
  EXPECT_EQ(ShownAt({C, C}, {true, false}), std::vector<int>{});
  EXPECT_TRUE(ads->Interstitials().IsInterstitialPendingToShow());
  EXPECT_GT(network->loads, loadsBefore) << "a missing ad was not asked for";
  EXPECT_EQ(ShownAt({Type::LevelFailed}, {false}), std::vector<int>{}) << "still no ad";
  EXPECT_EQ(ShownAt({Type::LevelFailed}, {true}), std::vector<int>{1});
  EXPECT_FALSE(ads->Interstitials().IsInterstitialPendingToShow());
  EXPECT_EQ(ShownAt({C, C, C, C, C}, {}), (std::vector<int>{3, 5}));
}

TEST_F(InterstitialPacingTest, TheCoolDownHoldsInterstitialsForItsSeconds) {
  Remote().InterstitialCoolDown.SetValue(30);
  Remote().InterstitialLevelCompleteCounter.SetValue(1);
  Build();
  ads->ShowInterstitialPreview = false;
  ZR::Game::Managers::StorageManager& storage = ZR::Game::Managers::StorageManager::Instance();
  // Right after launch the cool-down is satisfied.
  EXPECT_EQ(ShownAt({Type::TimeBased}, {}), std::vector<int>{1});
  network->interstitial->OnShownSuccess();
  ASSERT_EQ(storage.InterstitialCoolDownCounter, 30);

  // One counter second left: not yet; none left: shown.
  while (storage.InterstitialCoolDownCounter > 1) StepSeconds(0.25f);
  EXPECT_TRUE(ShownAt({Type::TimeBased}, {}).empty());
  // The counter rule waits for the cool-down too, and keeps the show pending.
  EXPECT_TRUE(ShownAt({Type::LevelCompleted}, {}).empty());
  EXPECT_TRUE(ads->Interstitials().IsInterstitialPendingToShow());
  while (storage.InterstitialCoolDownCounter > 0) StepSeconds(0.25f);
  EXPECT_EQ(ShownAt({Type::TimeBased}, {}), std::vector<int>{1});
  EXPECT_EQ(ShownAt({Type::LevelCompleted}, {}), std::vector<int>{1}) << "the pending show";
}

}  // namespace
