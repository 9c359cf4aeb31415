// The stored player values: each property reads and writes its own key on every access, the
// fresh-install defaults, the per-run setters that count attempts and raise the bests, the
// boolean encoding, and the interstitial cool-down counted down in game time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::PlayerPrefs;
using ZR::Game::Managers::StorageManager;

// Checks the manager from both sides: a test writes through a property and reads the raw
// PlayerPrefs key, or writes the key and reads the property. The manager is reached through its
// singleton accessor, and its waking already changes the store by counting a launch. Several tests
// build up state step by step, so the order of their calls is part of what they check. Time-based
// behaviour is driven by stepping frames of a fixed length rather than by waiting.
class StorageManagerTest : public GameTests::GameTestFixture {
 protected:
  // Asks for the instance on each call instead of keeping it, so a test that restarts the world
  // gets the manager of the new world.
  StorageManager& Storage() { return StorageManager::Instance(); }
};

// One row of the table below. The accessors are held as std::function built from member function
// pointers, so a single loop can run the same checks on each property.
struct IntProperty {
  const char* key;
  int freshValue;
  std::function<int(const StorageManager&)> get;
  std::function<void(StorageManager&, int)> set;
};

// Every integer key, its fresh-install value, and proof that get and set go to that very key
// with no cache in between.
TEST_F(StorageManagerTest, IntegerValuesReadAndWriteTheirOwnKeyOnEveryAccess) {
  const std::vector<IntProperty> properties = {
      {"CurrentLevelAttempts", 0, &StorageManager::CurrentLevelAttempts,
       &StorageManager::SetCurrentLevelAttempts},
      {"TotalAttempts", 0, &StorageManager::TotalAttempts, &StorageManager::SetTotalAttempts},
      {"TotalGameWins", 0, &StorageManager::TotalGameWins, &StorageManager::SetTotalGameWins},
      {"HighScore", 0, &StorageManager::HighScore, &StorageManager::SetHighScore},
      {"HighScoreLevel", 1, &StorageManager::HighScoreLevel, &StorageManager::SetHighScoreLevel},
      {"TotalVideosWatched", 0, &StorageManager::TotalVideosWatched,
       &StorageManager::SetTotalVideosWatched},
      {"TotalInterstitialsWatched", 0, &StorageManager::TotalInterstitialsWatched,
       &StorageManager::SetTotalInterstitialsWatched},
      {"CoinCount", 0, &StorageManager::CoinCount, &StorageManager::SetCoinCount},
      {"BestRanking", 99999, &StorageManager::BestRanking, &StorageManager::SetBestRanking},
  };
  StorageManager& storage = Storage();
  for (const IntProperty& p : properties) {
    SCOPED_TRACE(p.key);
    // The fresh value has to be read before anything is written, and the key checked after that
    // read, or a getter that stores its default would go unnoticed.
    EXPECT_EQ(p.get(storage), p.freshValue);
    EXPECT_FALSE(PlayerPrefs::HasKey(p.key)) << "reading a default writes nothing";
    // Written past the manager on purpose: a getter that cached its first answer would still
    // return the fresh value here.
    PlayerPrefs::SetInt(p.key, 4321);
    EXPECT_EQ(p.get(storage), 4321);
    p.set(storage, 17);
    // The fallback of -1 differs from both 17 and 4321, so a setter that wrote to another key
    // cannot pass.
    EXPECT_EQ(PlayerPrefs::GetInt(p.key, -1), 17);
  }
}

TEST_F(StorageManagerTest, FreshInstallIsTheFirstLaunchAndNamesThePlayerFromTheConfiguration) {
  auto config = std::make_unique<ZR::Game::Data::GameConfig>();
  config->Characters.CharacterPlayer.PlayerNameDefault = "Rookie";
  // Ownership moves into GameConfig, so config is null from here on. This must come before the
  // name is read below.
  ZR::Game::Data::GameConfig::SetInstance(std::move(config));

  StorageManager& storage = Storage();
  EXPECT_EQ(storage.GameLaunchCount(), 1) << "waking counts the launch";
  EXPECT_TRUE(storage.IsFirstLaunch());
  EXPECT_TRUE(storage.IsVibrationOn());
  EXPECT_FALSE(storage.IsSFXMuted());
  EXPECT_FALSE(storage.IsMusicMuted());
  EXPECT_EQ(storage.PlayerName(), "Rookie");
  EXPECT_TRUE(storage.IsFirstAttempt());

  // The stored values outlive the world, so the manager that wakes next raises the count from 1 to
  // 2, which ends the first launch.
  RestartWorld();
  EXPECT_EQ(Storage().GameLaunchCount(), 2);
  EXPECT_FALSE(Storage().IsFirstLaunch());
}

TEST_F(StorageManagerTest, PlayerNameWithoutConfigurationFallsBackToTheCodeDefault) {
  ZR::Game::Data::GameConfig::SetInstance(nullptr);
  // Takes away the second source of a configuration: with no instance set, the mounted folder is
  // one meant to hold no assets.
  Engine::Assets::Mount(::testing::TempDir() + "gg-no-assets-here");
  EXPECT_EQ(Storage().PlayerName(), "Player");
}

TEST_F(StorageManagerTest, BooleansReadTrueOnlyForAStoredOne) {
  struct Case {
    const char* key;
    int stored;
    bool expected;
  };
  // The values 2 and -1 are here to tell a comparison with 1 from a test for non-zero, which would
  // read both as true.
  const Case cases[] = {
      {"IsSFXMuted", 1, true},     {"IsSFXMuted", 2, false},   {"IsSFXMuted", 0, false},
      {"IsMusicMuted", -1, false}, {"IsMusicMuted", 1, true},  {"IsVibrationOn", 2, false},
      {"IsVibrationOn", 0, false}, {"IsVibrationOn", 1, true},
  };
  StorageManager& storage = Storage();
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(c.key, c.stored);
    // The keys are char pointers, so they are wrapped in std::string to compare text rather than
    // addresses. The last branch takes whatever key is left, so a new key needs a branch of its
    // own.
    const bool read = std::string(c.key) == "IsSFXMuted"     ? storage.IsSFXMuted()
                      : std::string(c.key) == "IsMusicMuted" ? storage.IsMusicMuted()
                                                             : storage.IsVibrationOn();
    EXPECT_EQ(read, c.expected) << c.key << " stored as " << c.stored;
  }
  storage.SetIsSFXMuted(true);
  EXPECT_EQ(PlayerPrefs::GetInt("IsSFXMuted", -1), 1);
  storage.SetIsVibrationOn(false);
  EXPECT_EQ(PlayerPrefs::GetInt("IsVibrationOn", -1), 0);
}

TEST_F(StorageManagerTest, CurrentLevelClearsAttemptsOnlyOnChangeAndNeverLowersTheBest) {
  struct Step {
    int level;
    int attemptsAfter;   // with 3 attempts stored before the step
    int highScoreAfter;  // the best level was 4 before the first step
  };
  // The steps build on each other: level and best carry over from row to row, and only the
  // attempts are set anew. Reordering the rows changes the expected values.
  const Step steps[] = {
      {4, 3, 4},  // same value keeps the attempts
      {6, 0, 6},  // higher: cleared, best raised
      {2, 0, 6},  // lower: cleared too, best kept
      {2, 3, 6},  // same again keeps them
  };
  StorageManager& storage = Storage();
  storage.SetHighScoreLevel(4);
  // Makes 4 the stored level, so that the first step really sets an unchanged value.
  storage.SetCurrentLevel(4);
  for (const Step& s : steps) {
    // Put back to 3 each time, so a 0 afterwards can only come from this step's level change.
    storage.SetCurrentLevelAttempts(3);
    storage.SetCurrentLevel(s.level);
    EXPECT_EQ(storage.CurrentLevel(), s.level);
    EXPECT_EQ(storage.CurrentLevelAttempts(), s.attemptsAfter) << "level " << s.level;
    EXPECT_EQ(storage.HighScoreLevel(), s.highScoreAfter) << "level " << s.level;
  }
}

TEST_F(StorageManagerTest, CurrentScoreRaisesTheHighScoreOnly) {
  StorageManager& storage = Storage();
  storage.SetCurrentScore(40);
  // The lower score replaces the current one but must leave the 40 in place as the high score.
  storage.SetCurrentScore(25);
  EXPECT_EQ(storage.CurrentScore(), 25);
  EXPECT_EQ(storage.HighScore(), 40);
}

TEST_F(StorageManagerTest, SessionCountersCountOnlyWhenRaised) {
  StorageManager& storage = Storage();
  // Each rise adds one attempt, not the value passed in: 1, 2, 3 gives 3 attempts and not 6.
  for (int i = 1; i <= 3; ++i) storage.SetGameOverSessionAttempts(i);
  EXPECT_EQ(storage.CurrentLevelAttempts(), 3);
  EXPECT_EQ(storage.TotalAttempts(), 3);
  EXPECT_FALSE(storage.IsFirstAttempt());

  storage.SetGameOverSessionAttempts(0);
  EXPECT_EQ(storage.GameOverSessionAttempts(), 0);
  EXPECT_EQ(storage.CurrentLevelAttempts(), 3) << "going back to 0 counts nothing";
  EXPECT_EQ(storage.TotalAttempts(), 3);

  storage.SetGameWonSessionAttempts(1);
  // Setting 1 again is no rise, and neither is the 0 that follows, so the total stays at one win.
  storage.SetGameWonSessionAttempts(1);
  storage.SetGameWonSessionAttempts(0);
  EXPECT_EQ(storage.TotalGameWins(), 1);
}

TEST_F(StorageManagerTest, AWinAloneEndsTheFirstAttempt) {
  StorageManager& storage = Storage();
  storage.SetGameWonSessionAttempts(0);
  EXPECT_TRUE(storage.IsFirstAttempt());
  storage.SetGameWonSessionAttempts(1);
  EXPECT_FALSE(storage.IsFirstAttempt());
  // A win is not added to the attempts, so this counter alone cannot tell whether the first
  // attempt is over.
  EXPECT_EQ(storage.TotalAttempts(), 0);
}

TEST_F(StorageManagerTest, PlayerNameIsStoredBeforeListenersHearIt) {
  StorageManager& storage = Storage();
  std::vector<std::string> heard;
  // The listener reads the name back through the manager while it is being notified; if storing
  // came second, the part after the slash would be the old name. The subscription is declared
  // after the vector it fills and so is destroyed before it.
  auto subscription =
      StorageManager::PlayerNameUpdatedListeners.Subscribe([&](const std::string& name) {
        heard.push_back(name + "/" + StorageManager::Instance().PlayerName());
      });
  storage.SetPlayerName("Ada");
  EXPECT_EQ(heard, std::vector<std::string>{"Ada/Ada"});
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ada");
}

// Each step needs the timer to exceed one second and restarts it from 0, so with frames of 0.25 s
// a step takes five frames, not four.
TEST_F(StorageManagerTest, CoolDownStepsOncePerJustOverOneSecondOfGameTime) {
  StorageManager& storage = Storage();
  storage.InterstitialCoolDownCounter = 5;
  StepSeconds(0.25f, 4);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 5) << "exactly one second is not enough";
  StepSeconds(0.25f, 1);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 4);
  // The timer restarted at the last step, so 19 frames make three steps of five, 4 down to 1, with
  // four frames left over. The single frame after them completes the fourth step.
  StepSeconds(0.25f, 19);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 1);
  StepSeconds(0.25f, 1);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 0);
  // Time for four more steps, which must not take the counter below 0.
  StepSeconds(0.25f, 20);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 0);

  // Game time: a paused game does not count down.
  storage.InterstitialCoolDownCounter = 1;
  // Frames still run at scale 0 but add no game time. The counter was put back above 0 first,
  // since at 0 it would not move in any case.
  Engine::Time::SetTimeScale(0.0f);
  StepSeconds(0.25f, 20);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 1);
}

TEST_F(StorageManagerTest, DebugCommandsClearTheStoreAndOpenTheDataFolder) {
  std::vector<std::string> opened;
  // Stands in for the real opening of a URL and only records it.
  Engine::Application::SetOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
  Engine::Application::SetPersistentDataPath("/data/glyph-gauntlet");
  StorageManager& storage = Storage();
  storage.OpenPersistentPath();
  EXPECT_EQ(opened, std::vector<std::string>{"file:///data/glyph-gauntlet"});

  storage.SetCoinCount(12);
  storage.ClearPlayerPrefs();
  EXPECT_FALSE(PlayerPrefs::HasKey("CoinCount"));
  // This key was never set in the test itself; waking the manager wrote it, and the clear takes it
  // as well.
  EXPECT_FALSE(PlayerPrefs::HasKey("GameLaunchCount"));
}

}  // namespace
