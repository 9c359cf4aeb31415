// The executable as a player or a script meets it: tournaments played headless from start to
// end, the same seed telling the same story, progress kept in the data folder, and clear errors
// with exit code 2 for bad arguments and bad assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/assets/EnumNames.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/MiniGameContents.h"
#include "game/core/GameConstants.h"
#include "tests/app/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using GlyphGauntlet::Testing::FreshDir;
using GlyphGauntlet::Testing::GameRun;

// Runs the game with the arguments; standard error is folded into the output when asked.
GameRun Game(const std::string& args, bool withErrors = false) {
  return GlyphGauntlet::Testing::RunShell(std::string("'") + GG_APP_EXE + "' " + args +
                                          (withErrors ? " 2>&1" : " 2>/dev/null"));
}

// The name of a mini-game type that has no content yet, if there is one.
std::optional<std::string> UnbuiltMiniGame() {
  using ZR::Game::Content::MiniGameContents;
  using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;
  for (eMiniGameType type :
       {eMiniGameType::Running, eMiniGameType::PistolDuel, eMiniGameType::MagicDuel,
        eMiniGameType::Climbing, eMiniGameType::BalloonsWar}) {
    const auto& entries = MiniGameContents::Entries();
    const bool built = std::any_of(entries.begin(), entries.end(),
                                   [type](const auto& entry) { return entry.Type == type; });
    if (!built) return std::string(Engine::EnumToName(type).value_or(""));
  }
  return std::nullopt;
}

TEST(CommandLineTest, BadArgumentsAndBadAssetsEndWithAClearMessageAndCodeTwo) {
  const GameRun unknown = Game("--no-such-option", true);
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.out.find("no-such-option"), std::string::npos) << unknown.out;
  EXPECT_EQ(Game("sim --tournaments 0", true).code, 2);
  EXPECT_EQ(Game("--skill 1.5 sim", true).code, 2);

  // A configuration with a wrong value: the message names the file and the field.
  const fs::path assets = FreshDir("app-bad-assets") / "assets";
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

  // A mini-game that is not built, in the pool or in the opening order, is refused before
  // anything plays: it would otherwise be drawn into an empty level.
  const std::optional<std::string> unbuilt = UnbuiltMiniGame();
  if (!unbuilt) return;  // every mini-game is built
  const nlohmann::json shipped =
      nlohmann::json::parse(std::ifstream(GG_SOURCE_DIR "/assets/config/GameConfig.json"));
  for (const std::string list :
       {"/Settings/MiniGames/MiniGames", "/Settings/MiniGames/MiniGameSort/m_MiniGames"}) {
    nlohmann::json pool = shipped;
    nlohmann::json& entries = pool[nlohmann::json::json_pointer(list)];
    entries.push_back(*unbuilt);
    std::ofstream(config) << pool.dump(2);
    const GameRun refused = Game("--assets '" + assets.string() + "' sim", true);
    EXPECT_EQ(refused.code, 2) << list;
    EXPECT_NE(refused.out.find("config/GameConfig.json"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find(list + "/" + std::to_string(entries.size() - 1)), std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find(*unbuilt), std::string::npos) << refused.out;
  }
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

// What the analytics services were told about a headless tournament, as `events --summary` reads
// it back from the data folder, matches what the tournament did: a level start per round and a
// report per ad the tally counted.
TEST(CommandLineTest, EventsSummaryTellsTheTournamentsLevelsAndAds) {
  const fs::path data = FreshDir("app-events");
  const GameRun sim =
      Game("--seed 7 --data-dir '" + data.string() + "' sim --tournaments 2 --json");
  ASSERT_EQ(sim.code, 0) << sim.out;
  const nlohmann::json played = nlohmann::json::parse(sim.out);
  const GameRun events = Game("--data-dir '" + data.string() + "' events --summary --json");
  ASSERT_EQ(events.code, 0) << events.out;
  std::map<std::string, int> told;
  for (const nlohmann::json& row : nlohmann::json::parse(events.out)) {
    told[row.at("service").get<std::string>() + " " + row.at("name").get<std::string>()] =
        row.at("count").get<int>();
  }
  EXPECT_EQ(told["AppMetrica level_start"], played.at("rounds").get<int>());
  const nlohmann::json& ads = played.at("ads");
  EXPECT_GT(
      ads.at("rewarded_videos_rewarded").get<int>() + ads.at("interstitials_shown").get<int>(), 0)
      << "the seed's tournaments show ads";
  EXPECT_EQ(told["AppsFlyer ad_reward"], ads.at("rewarded_videos_rewarded").get<int>());
  EXPECT_EQ(told["AppsFlyer ad_intersititial"], ads.at("interstitials_shown").get<int>());
  EXPECT_EQ(told["AppsFlyer ad_banner"], ads.at("banners_shown").get<int>());
  EXPECT_EQ(told["AppsFlyer app_launch"], 1);
}

// The sound of a headless tournament, mixed in game time: a mono 16-bit WAV as long as the
// simulated play, with sound in it and no run of samples stuck at full scale.
TEST(CommandLineTest, RecordAudioWritesTheSessionsSoundInGameTime) {
  const fs::path wav = FreshDir("app-audio") / "session.wav";
  const GameRun run =
      Game("--seed 3 --skill 1 --record-audio '" + wav.string() + "' sim --tournaments 1 --json");
  ASSERT_EQ(run.code, 0) << run.out;
  const double seconds = nlohmann::json::parse(run.out).at("simulated_seconds").get<double>();
  std::ifstream in(wav, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(bytes.size(), 44u);
  ASSERT_EQ(bytes.substr(0, 4), "RIFF");
  ASSERT_EQ(bytes.substr(8, 4), "WAVE");
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  EXPECT_EQ(u16(22), 1u) << "mono";
  EXPECT_EQ(u16(34), 16u) << "16-bit";
  const unsigned rate = u32(24);
  const std::size_t samples = (bytes.size() - 44) / 2;
  EXPECT_NEAR(static_cast<double>(samples) / rate, seconds, 0.1) << "as long as the play";
  int loudest = 0;
  int stuck = 0;
  int longestStuck = 0;
  for (std::size_t i = 0; i < samples; ++i) {
    const int sample = static_cast<int16_t>(u16(44 + 2 * i));
    loudest = std::max(loudest, std::abs(sample));
    stuck = std::abs(sample) >= 32767 ? stuck + 1 : 0;
    longestStuck = std::max(longestStuck, stuck);
  }
  EXPECT_GT(loudest, 1000) << "the tournament is heard";
  EXPECT_LT(longestStuck, 3) << "the mix clips";
}

// A sure hand wins a whole tournament; a clumsy one is knocked out, restarts and plays on. What
// the player earned stays in the data folder.
TEST(CommandLineTest, TournamentsArePlayedToTheirEndAndTheProgressIsKept) {
  const fs::path data = FreshDir("app-progress");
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

// The golden summaries: `sim --seed S --tournaments 3 --json` for a few seeds, stored in
// tests/data/golden/sim-seed-S.json. The summary depends only on the seed, the skill and the
// assets, so any change in how the game plays shows here. A change that alters a summary on
// purpose (new assets, a rule, a new mini-game in the pool) updates the golden files in the same
// commit and says in its message why the play changed: run the test with GG_UPDATE_GOLDEN=1 to
// rewrite them, then read the difference before committing it.
TEST(CommandLineTest, SimSummariesMatchTheGoldenFiles) {
  const bool update = std::getenv("GG_UPDATE_GOLDEN") != nullptr;
  for (const int seed : {7, 11, 23}) {
    const fs::path golden = fs::path(GG_SOURCE_DIR) / "tests/data/golden" /
                            ("sim-seed-" + std::to_string(seed) + ".json");
    const GameRun run = Game("sim --seed " + std::to_string(seed) + " --tournaments 3 --json");
    ASSERT_EQ(run.code, 0) << run.out;
    if (update) {
      std::ofstream(golden) << run.out;
      continue;
    }
    std::ifstream file(golden);
    ASSERT_TRUE(file.good()) << "no golden file " << golden;
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(file))
        << "seed " << seed << " now plays as:\n"
        << run.out;
  }
}
