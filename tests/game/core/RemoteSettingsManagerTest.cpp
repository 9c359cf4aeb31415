// The remote values: their fresh-install defaults, the one-time flush when the build's marker
// changes, the settled notification given once per run (answer or 3-second timeout), and the
// local values file that stands in for the remote service.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AdsMediation.h"
#include "game/core/FirebaseRemoteConfigBase.h"
#include "game/core/RemoteSettingsManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::PlayerPrefs;
using ZandrelSDKSlim::FirebaseRemoteConfigBase;
using ZandrelSDKSlim::RemoteSettingsManager;
namespace fs = std::filesystem;

class RemoteSettingsManagerTest : public GameTests::GameTestFixture {
 protected:
  // The listener is added before any manager exists, so a notification sent during creation would
  // be recorded too.
  void SetUp() override {
    GameTestFixture::SetUp();
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(
        [this](bool updated) { m_Settled.push_back(updated); });
  }
  // The folder is set only by tests that write local values, so the others have nothing to remove.
  void TearDown() override {
    if (!m_Folder.empty()) fs::remove_all(m_Folder);
    GameTestFixture::TearDown();
  }
  // A manager created the way a scene creates it, with this build's marker.
  RemoteSettingsManager& Manager(const std::string& marker = "1") {
    // The batch stays open until the function returns, so the marker is assigned before creation
    // is complete. The flush compares that marker with the stored one at start-up, so one set
    // later would come too late.
    Engine::World::CreationBatch batch(world());
    auto& manager =
        world().CreateGameObject("RemoteSettings").AddComponent<RemoteSettingsManager>();
    manager.RemoteConfig().FlushDeviceConfig = marker;
    return manager;
  }
  // A data folder holding remote_config.json with that text.
  void WriteLocalValues(const std::string& text) {
    // The process id keeps test runs that share the temporary folder apart, and leftovers of an
    // earlier process with the same id are removed first.
    m_Folder = fs::path(::testing::TempDir()) / ("gg-remote-values-" + std::to_string(getpid()));
    fs::remove_all(m_Folder);
    fs::create_directories(m_Folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a manager can read it.
    std::ofstream(m_Folder / "remote_config.json") << text;
    Engine::Application::SetPersistentDataPath(m_Folder.string());
  }
  // Plays a new launch of the app: the world is new while the stored values remain. The listener
  // is added again for the new run, and the notifications recorded so far are kept unless the test
  // clears them.
  void StartRestartedWorld() {
    RestartWorld();
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(
        [this](bool updated) { m_Settled.push_back(updated); });
  }

  // Records each notification in order, so one comparison checks both the answer and that it came
  // only once.
  std::vector<bool> m_Settled;
  fs::path m_Folder;
};

TEST_F(RemoteSettingsManagerTest, FreshInstallReadsTheBuiltInDefaults) {
  FirebaseRemoteConfigBase& remote = Manager().RemoteConfig();
  EXPECT_EQ(remote.ConfigVersion.Value(), "0.1");
  EXPECT_EQ(remote.MaxContinueAmount.Value(), 1);
  EXPECT_EQ(remote.ABTestVersion.Value(), "");
  EXPECT_TRUE(remote.IsAdsEnabled.Value());
  EXPECT_FALSE(remote.IsBannerEnabled.Value());
  EXPECT_FALSE(remote.IsInterstitialEnabled.Value());
  EXPECT_TRUE(remote.IsRewardVideosEnabled.Value());
  EXPECT_FALSE(remote.InterstitalSessionStartEnabled.Value());
  EXPECT_EQ(remote.InterstitialLevelCompleteCounter.Value(), 0);
  EXPECT_EQ(remote.InterstitialLevelFailedCounter.Value(), 0);
  EXPECT_EQ(remote.InterstitialMinLevel.Value(), 0);
  EXPECT_EQ(remote.RewardVideoCoolDown.Value(), 0);
  EXPECT_EQ(remote.InterstitialCoolDown.Value(), 0);
  EXPECT_FALSE(remote.IsTestSuiteEnabled.Value());
  EXPECT_TRUE(remote.IsRateUsEnabled.Value());
  EXPECT_EQ(remote.FetchTimeSpanHours, 6);

  // The defaults are compared as an ordered list. Other checks pick MaxContinueAmount by its index
  // 1, so a setting inserted before it would break them.
  std::vector<std::string> keys;
  for (const auto& [key, value] : remote.ConfigDefaults) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "ConfigVersion", "MaxContinueAmount", "ABTestVersion", "IsAdsEnabled",
                "IsBannerEnabled", "IsInterstitialEnabled", "IsRewardVideosEnabled",
                "InterstitalSessionStartEnabled", "InterstitialLevelCompleteCounter",
                "InterstitialLevelFailedCounter", "InterstitialMinLevel", "RewardVideoCoolDown",
                "InterstitialCoolDown", "IsTestSuiteEnabled", "IsRateUsEnabled"}));
  // Reading the variant as an integer throws if it holds another type, so this checks the type of
  // the default along with its value.
  EXPECT_EQ(std::get<int>(remote.ConfigDefaults[1].second), 1);
}

// Booleans are stored as integers and compared with 1, so a stored 2 reads as false even though
// the default of this setting is true.
TEST_F(RemoteSettingsManagerTest, StoredBooleansReadTrueOnlyForOne) {
  FirebaseRemoteConfigBase& remote = Manager().RemoteConfig();
  PlayerPrefs::SetInt("IsAdsEnabled", 2);
  EXPECT_FALSE(remote.IsAdsEnabled.Value());
  PlayerPrefs::SetInt("IsBannerEnabled", 1);
  EXPECT_TRUE(remote.IsBannerEnabled.Value());
}

// Both cool-downs must be above 0 for the disabled check to be false, while one is enough for the
// time-based mode. With 30 and 0 both answers are therefore true. A negative value counts as not
// set, as the pair -5 and 10 shows.
TEST_F(RemoteSettingsManagerTest, CoolDownsDecideTheInterstitialMode) {
  struct Case {
    int rewardVideoCoolDown;
    int interstitialCoolDown;
    bool disabled;
    bool timeBased;
  };
  const Case cases[] = {{0, 0, true, false},
                        {30, 0, true, true},
                        {0, 45, true, true},
                        {30, 45, false, true},
                        {-5, 10, true, true}};
  FirebaseRemoteConfigBase& remote = Manager().RemoteConfig();
  for (const Case& c : cases) {
    remote.RewardVideoCoolDown.SetValue(c.rewardVideoCoolDown);
    remote.InterstitialCoolDown.SetValue(c.interstitialCoolDown);
    EXPECT_EQ(remote.IsInterstitialOrRewardVideoDisabled(), c.disabled)
        << c.rewardVideoCoolDown << "/" << c.interstitialCoolDown;
    EXPECT_EQ(remote.IsInterstitialTimeBased(), c.timeBased)
        << c.rewardVideoCoolDown << "/" << c.interstitialCoolDown;
  }
}

// Goes through four launches: the first stores the marker, the second has the same one and keeps
// the values, the third has a new one and discards them, and the fourth repeats it and keeps what
// was stored since.
TEST_F(RemoteSettingsManagerTest, ANewMarkerDiscardsTheStoredRemoteValuesOnce) {
  Manager("1");
  EXPECT_EQ(PlayerPrefs::GetString("FlushDeviceConfig"), "1");
  PlayerPrefs::SetInt("MaxContinueAmount", 3);
  PlayerPrefs::SetInt("IsAdsEnabled", 0);
  // Not a remote value, so it has to survive the flush. It guards against a flush that clears the
  // whole storage.
  PlayerPrefs::SetInt("CoinCount", 40);

  StartRestartedWorld();
  EXPECT_EQ(Manager("1").RemoteConfig().MaxContinueAmount.Value(), 3) << "same marker keeps them";

  StartRestartedWorld();
  FirebaseRemoteConfigBase& flushed = Manager("2").RemoteConfig();
  EXPECT_EQ(flushed.MaxContinueAmount.Value(), 1);
  EXPECT_TRUE(flushed.IsAdsEnabled.Value());
  // The default was read just above, yet the key is still absent: reading a setting does not write
  // its default into storage.
  EXPECT_FALSE(PlayerPrefs::HasKey("MaxContinueAmount"));
  EXPECT_EQ(PlayerPrefs::GetString("FlushDeviceConfig"), "2");
  EXPECT_EQ(PlayerPrefs::GetInt("CoinCount"), 40) << "only remote values are discarded";
  // The defaults collected after the flush are the built-in ones.
  EXPECT_EQ(std::get<int>(flushed.ConfigDefaults[1].second), 1);
  // Stored after the flush, so that the next launch with the same marker can show that it isn't
  // discarded again.
  flushed.MaxContinueAmount.SetValue(4);

  StartRestartedWorld();
  EXPECT_EQ(Manager("2").RemoteConfig().MaxContinueAmount.Value(), 4) << "flushed once only";
}

TEST_F(RemoteSettingsManagerTest, CompletionSettlesOnceAndCancelsTheTimeout) {
  RemoteSettingsManager& manager = Manager();
  RunFrames(1);
  manager.firebaseInitializedCallback();
  RunFrames(60);
  // The first answer wins, and the contradicting one and the repeat are ignored. The frames that
  // follow give the timeout its chance to fire, which would add a false to the list.
  manager.OnFirebaseRemoteConfigCompleted(true);
  manager.OnFirebaseRemoteConfigCompleted(false);
  manager.OnFirebaseRemoteConfigCompleted(true);
  RunFrames(5 * 60);
  EXPECT_EQ(m_Settled, std::vector<bool>{true});
  EXPECT_TRUE(manager.IsFirebaseRemoteCalled());
}

TEST_F(RemoteSettingsManagerTest, AServiceThatNeverAnswersSettlesWithFalseAfterThreeSeconds) {
  RemoteSettingsManager& manager = Manager();
  RunFrames(1);
  EXPECT_TRUE(m_Settled.empty()) << "without a local file nothing is asked at start";
  manager.firebaseInitializedCallback();
  // 29 steps of 0.1 s stop just short of the 3-second limit. The two steps after that reach 3.1 s
  // and not exactly 3.0, so the check doesn't hang on rounding in the added times.
  StepSeconds(0.1f, 29);
  EXPECT_TRUE(m_Settled.empty()) << "2.9 s";
  StepSeconds(0.1f, 2);
  EXPECT_EQ(m_Settled, std::vector<bool>{false});
  manager.OnFirebaseRemoteConfigCompleted(true);
  EXPECT_EQ(m_Settled, std::vector<bool>{false}) << "a late answer is ignored";
}

TEST_F(RemoteSettingsManagerTest, TheTimeoutRunsInRealTimeSoAPausedGameStillSettles) {
  RemoteSettingsManager& manager = Manager();
  RunFrames(1);
  // With the time scale at 0, a timer running in game time would never advance and nobody would be
  // told that the settings are settled. 31 steps of 0.1 s make 3.1 s of real time.
  Engine::Time::SetTimeScale(0.0f);
  manager.firebaseInitializedCallback();
  StepSeconds(0.1f, 31);
  EXPECT_EQ(m_Settled, std::vector<bool>{false});
}

TEST_F(RemoteSettingsManagerTest, LocalValuesFileIsReadOnTheFirstFrameAndSettlesWithTrue) {
  // Three entries are valid, and each of the others fails in its own way: text for a boolean, a
  // name that no setting has, and a fraction for an integer. One bad entry must not stop the rest
  // from being applied.
  WriteLocalValues(R"({"MaxContinueAmount": 3, "IsBannerEnabled": true, "ConfigVersion": "0.2",
                      "IsAdsEnabled": "yes", "Bogus": 1, "InterstitialMinLevel": 2.5})");
  RemoteSettingsManager& manager = Manager();
  // Creation alone reads nothing. The file is read on the first frame, without the initialisation
  // callback that the service needs.
  EXPECT_TRUE(m_Settled.empty());
  RunFrames(1);
  EXPECT_EQ(m_Settled, std::vector<bool>{true});
  FirebaseRemoteConfigBase& remote = manager.RemoteConfig();
  EXPECT_EQ(remote.MaxContinueAmount.Value(), 3);
  EXPECT_TRUE(remote.IsBannerEnabled.Value());
  EXPECT_EQ(remote.ConfigVersion.Value(), "0.2");
  EXPECT_TRUE(remote.IsAdsEnabled.Value()) << "a value of the wrong type is skipped";
  EXPECT_EQ(remote.InterstitialMinLevel.Value(), 0) << "an integer value needs an integer";
  // Each rejected entry is logged by its path in the file, so whoever edits the file can find it.
  EXPECT_TRUE(LoggedProblemContaining("$.Bogus"));
  EXPECT_TRUE(LoggedProblemContaining("$.IsAdsEnabled"));
  EXPECT_TRUE(LoggedProblemContaining("$.InterstitialMinLevel"));
  // Ten steps of 0.5 s make 5 s, well past the 3-second timeout, which must stay silent after the
  // file has already settled the matter.
  StepSeconds(0.5f, 10);
  EXPECT_EQ(m_Settled, std::vector<bool>{true}) << "the timeout adds nothing";
}

TEST_F(RemoteSettingsManagerTest, AFileTheAppNamesIsUsedAndABrokenOneLeavesTheTimeout) {
  const fs::path file =
      fs::path(::testing::TempDir()) / ("gg-remote-named-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << R"({"MaxContinueAmount": 2})";
  // The path is set before the manager is created, because the file is read on its first frame. It
  // stays in force across the restart below, where the second manager reads the same file again.
  FirebaseRemoteConfigBase::SetLocalValuesPath(file);
  RemoteSettingsManager& named = Manager();
  RunFrames(1);
  EXPECT_EQ(named.RemoteConfig().MaxContinueAmount.Value(), 2);
  EXPECT_EQ(m_Settled, std::vector<bool>{true});

  StartRestartedWorld();
  m_Settled.clear();
  // Opening the stream again replaces the old content. The text breaks off after the colon, so it
  // can't be parsed and none of it is applied.
  std::ofstream(file) << R"({"MaxContinueAmount": )";
  Manager();
  RunFrames(1);
  EXPECT_TRUE(m_Settled.empty());
  EXPECT_TRUE(LoggedProblemContaining("remote values not read"));
  // 3.5 s in all. An unreadable file does not settle anything itself but leaves the timeout
  // running, so listeners still get their one notification, this time with false.
  StepSeconds(0.5f, 7);
  EXPECT_EQ(m_Settled, std::vector<bool>{false});
  // The 2 comes from the first launch. It is still there because both launches use the same marker
  // and the broken file writes nothing.
  EXPECT_EQ(PlayerPrefs::GetInt("MaxContinueAmount", -1), 2) << "the stored value stays";
  // This file lies outside the folder that the fixture removes, so the test deletes it itself.
  fs::remove(file);
}

TEST_F(RemoteSettingsManagerTest, AdsSettingsWriteTheirValueAsTheNewDefault) {
  FirebaseRemoteConfigBase& remote = Manager().RemoteConfig();
  // The ads settings are given no reference to the manager, yet they read and write the same
  // remote values, so the manager has to be created first.
  ZandrelSDKSlim::AdsMediation ads;
  EXPECT_FALSE(ads.IsInterstitialEnabled());
  ads.SetIsInterstitialEnabled(true);
  ads.SetRewardVideoCoolDown(30);
  EXPECT_TRUE(remote.IsInterstitialEnabled.DefaultValue());
  // The fallback of -1 tells a missing key from a stored 0, so this proves that the setter wrote
  // to storage as well as changing the default.
  EXPECT_EQ(PlayerPrefs::GetInt("IsInterstitialEnabled", -1), 1);
  EXPECT_EQ(remote.RewardVideoCoolDown.DefaultValue(), 30);
  EXPECT_EQ(ads.RewardVideoCoolDown(), 30);
  // A stored value takes precedence over the default: the default is still 30, but 12 is what the
  // ads settings now return.
  PlayerPrefs::SetInt("RewardVideoCoolDown", 12);
  EXPECT_EQ(ads.RewardVideoCoolDown(), 12) << "reading gives the value in force";
}

}  // namespace
