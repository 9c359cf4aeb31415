// The executable as a player or a script meets it: tournaments played headless from start to
// end, the same seed telling the same story, progress kept in the data folder, and clear errors
// with exit code 2 for bad arguments and bad assets.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "engine/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::string out;
};

// Runs the game with the arguments; standard error is folded into the output when asked.
GameRun Game(const std::string& args, bool withErrors = false) {
  const std::string command =
      std::string("'") + GG_APP_EXE + "' " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

fs::path FreshDir(const std::string& name) {
  // Each test process has folders of its own: the cases run side by side.
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("gg-app-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(CommandLineTest, BadArgumentsAndBadAssetsEndWithAClearMessageAndCodeTwo) {
  const GameRun unknown = Game("--no-such-option", true);
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.out.find("no-such-option"), std::string::npos) << unknown.out;
  EXPECT_EQ(Game("sim --tournaments 0", true).code, 2);
  EXPECT_EQ(Game("--skill 1.5 sim", true).code, 2);

  // A configuration with a wrong value: the message names the file and the field.
  const fs::path assets = FreshDir("bad-assets") / "assets";
  fs::copy(GG_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
  const fs::path config = assets / "config" / "GameConfig.json";
  nlohmann::json json = nlohmann::json::parse(std::ifstream(config));
  json["Settings"]["LevelCompleteReward"]["Simple"] = "fifty";
  std::ofstream(config) << json.dump(2);
  const GameRun broken = Game("--assets '" + assets.string() + "' sim", true);
  EXPECT_EQ(broken.code, 2);
  EXPECT_NE(broken.out.find("config/GameConfig.json"), std::string::npos) << broken.out;
  EXPECT_NE(broken.out.find("/Settings/LevelCompleteReward/Simple"), std::string::npos)
      << broken.out;
}

TEST(CommandLineTest, SimIsTheSameForTheSameSeedAndDiffersForAnother) {
  const GameRun a = Game("sim --seed 11 --tournaments 2 --json");
  const GameRun b = Game("sim --seed 11 --tournaments 2 --json");
  const GameRun c = Game("sim --seed 12 --tournaments 2 --json");
  ASSERT_EQ(a.code, 0) << a.out;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
  const auto summary = nlohmann::json::parse(a.out);
  EXPECT_EQ(summary["tournaments"], 2);
  EXPECT_EQ(summary["places"].size(), 2u);
  EXPECT_GT(summary["strokes_accepted"].get<int>(), 0);
  EXPECT_FALSE(summary["timed_out"].get<bool>());
}

// A sure hand wins a whole tournament; a clumsy one is knocked out, restarts and plays on. What
// the player earned stays in the data folder.
TEST(CommandLineTest, TournamentsArePlayedToTheirEndAndTheProgressIsKept) {
  const fs::path data = FreshDir("progress");
  const GameRun won = Game("--data-dir '" + data.string() + "' --seed 5 --skill 1");
  ASSERT_EQ(won.code, 0) << won.out;
  for (const char* moment :
       {"Welcome to the lobby", "Looking for contestants", "Round 1", "stroke: drew the",
        "accepted", "over the line", "You win the tournament"}) {
    EXPECT_NE(won.out.find(moment), std::string::npos) << moment << "\n" << won.out;
  }
  ASSERT_TRUE(Engine::PlayerPrefs::Open(data / "prefs.sqlite"));
  const int level = Engine::PlayerPrefs::GetInt("HighScoreLevel", 1);
  const int coins = Engine::PlayerPrefs::GetInt("CoinCount", 0);
  EXPECT_GT(level, 1);
  EXPECT_GT(coins, 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("BestRanking", 999), 1);
  Engine::PlayerPrefs::Close();

  const GameRun lost =
      Game("--data-dir '" + data.string() + "' sim --seed 3 --skill 0 --commentary");
  ASSERT_EQ(lost.code, 0) << lost.out;
  EXPECT_NE(lost.out.find("Knocked out"), std::string::npos) << lost.out;
  EXPECT_NE(lost.out.find("Final place"), std::string::npos) << lost.out;
  ASSERT_TRUE(Engine::PlayerPrefs::Open(data / "prefs.sqlite"));
  EXPECT_GE(Engine::PlayerPrefs::GetInt("HighScoreLevel", 1), level);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("BestRanking", 999), 1);
  Engine::PlayerPrefs::Close();
}

}  // namespace
