// The game's preference API: in memory until a file is opened, then durable in that file.
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/ScratchDir.h"

namespace Engine {
namespace {

// Drives the static preference calls through memory, an opened file and the same file opened
// again. The store behind them is shared by the whole process, so the fixture closes it before and
// after each test, which drops values held in memory. Files live in the fixture's scratch folder,
// which is removed only after TearDown has closed the store.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Close(); }
  void TearDown() override { PlayerPrefs::Close(); }
  Testing::ScratchDir m_Dir;
};

TEST_F(PlayerPrefsTest, WorksInMemoryUntilAFileIsOpenedAndForgetsWhenClosed) {
  PlayerPrefs::SetInt("Coins", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
  EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());
  EXPECT_TRUE(PlayerPrefs::Store().Path().empty());

  // The data folder does not exist yet, so Open has to create it.
  const auto path = m_Dir / "data" / "prefs.sqlite";
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));  // memory values are not carried into the file
  PlayerPrefs::SetInt("Coins", 10);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("PlayerName", "Ada");
  PlayerPrefs::SetInt("Temporary", 1);
  PlayerPrefs::DeleteKey("Temporary");

  // Save has not been called, so the values read back below must have reached the file without it.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName", "Player"), "Ada");
  // A read through the wrong type gives the caller's default; the number 10 is not turned into
  // text.
  EXPECT_EQ(PlayerPrefs::GetString("Coins", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerName", -1), -1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Temporary"));

  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Open(path));  // reopening the open file closes it first
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("BestRanking", 99999), 99999);
}

TEST_F(PlayerPrefsTest, DamagedFileGivesAFreshStoreInsteadOfAFailure) {
  const auto path = m_Dir / "prefs.sqlite";
  Testing::WriteBytes(path, std::string(5000, '#'));
  Testing::LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt("HighScoreLevel", 1), 1);
  PlayerPrefs::SetInt("HighScoreLevel", 4);
  // The second Open must find the replacement store healthy and keep the 4 written to it.
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("HighScoreLevel", 1), 4);
}

}  // namespace
}  // namespace Engine
