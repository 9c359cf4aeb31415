// The balance command: careers played by worker processes give the same numbers whatever the
// number of workers, a fixed seed gives the numbers pinned here (a change that moves the curve
// shows in review), a career keeps its player's level from one tournament to the next and plays
// only the pool it was given, and bad options stop it before any worker starts.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/BalanceCommand.h"

namespace {

namespace fs = std::filesystem;
using GlyphGauntlet::BalanceOptions;
using Json = nlohmann::json;

std::string ReadText(const fs::path& i_Path) {
  std::ifstream file(i_Path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

fs::path FreshDir(const std::string& i_Name) {
  const fs::path dir = fs::temp_directory_path() /
                       ("gg-balance-" + i_Name + "-" +
                        std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                        std::to_string(getpid()));
  fs::remove_all(dir);
  return dir;
}

BalanceOptions SmallRun(const fs::path& i_Out, int i_Workers) {
  BalanceOptions options;
  options.AssetsRoot = GG_SOURCE_DIR "/assets";
  options.Executable = GG_APP_EXE;
  options.ReportScript = GG_SOURCE_DIR "/scripts/balance-report";
  options.Seed = 5;
  options.Skills = {0.25f, 1.0f};
  options.Careers = 2;
  options.Tournaments = 2;
  options.OutDir = i_Out;
  options.Workers = i_Workers;
  return options;
}

// Each career as "skill: place@level place@level ...", in the report's order.
std::string Curve(const fs::path& i_Dir) {
  std::stringstream lines(ReadText(i_Dir / "careers.jsonl"));
  std::string line;
  std::string curve;
  while (std::getline(lines, line)) {
    const Json career = Json::parse(line);
    std::ostringstream text;
    text << career["skill"].get<double>() << ":";
    for (const Json& t : career["tournaments"]) {
      text << " " << t["place"].get<int>() << "@" << t["level"].get<int>();
    }
    curve += text.str() + "\n";
  }
  return curve;
}

TEST(BalanceCommandTest, NumbersDependOnlyOnTheSeedsAndArePinnedForASmallRun) {
  const fs::path one = FreshDir("one");
  const fs::path three = FreshDir("three");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(GlyphGauntlet::RunBalance(SmallRun(one, 1), out, err), 0) << err.str();
  BalanceOptions json = SmallRun(three, 3);
  json.Json = true;
  std::ostringstream jsonOut;
  ASSERT_EQ(GlyphGauntlet::RunBalance(json, jsonOut, err), 0) << err.str();

  Json a = Json::parse(ReadText(one / "balance.json"));
  Json b = Json::parse(jsonOut.str());
  EXPECT_EQ(b["performance"]["workers"], 3);
  a.erase("performance");
  b.erase("performance");
  EXPECT_EQ(a, b) << "the worker count changed the numbers";
  EXPECT_EQ(ReadText(one / "careers.jsonl"), ReadText(three / "careers.jsonl"));

  // The pinned curve: each career's places and the level it played each tournament at.
  EXPECT_EQ(Curve(one),
            "0.25: 1@1 15@5\n"
            "1: 1@1 1@5\n"
            "0.25: 1@1 15@5\n"
            "1: 1@1 1@5\n");
  ASSERT_EQ(a["skills"].size(), 2u);
  EXPECT_EQ(a["skills"][1]["overall"]["win_rate"], 1.0);
  EXPECT_EQ(a["skills"][1]["targets"][0]["value"], nullptr)
      << "two tournaments measure no late rate";

  // The summary names each skill; the page carries its plots inside itself.
  EXPECT_NE(out.str().find("skill 0.25"), std::string::npos) << out.str();
  const std::string page = ReadText(one / "report.html");
  EXPECT_NE(page.find("data:image/png;base64,"), std::string::npos) << err.str();
  fs::remove_all(one);
  fs::remove_all(three);
}

TEST(BalanceCommandTest, ACareerKeepsItsLevelAndPlaysOnlyItsPool) {
  GlyphGauntlet::BalanceCareerOptions options;
  options.AssetsRoot = GG_SOURCE_DIR "/assets";
  options.Seed = 3;
  options.Skill = 1.0f;
  options.Tournaments = 3;
  options.Pool = {ZR::Game::Data::GameConstants::eMiniGameType::Running};
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(GlyphGauntlet::RunBalanceCareer(options, out, err), 0) << err.str();
  const Json career = Json::parse(out.str());
  const Json& tournaments = career["tournaments"];
  ASSERT_EQ(tournaments.size(), 3u);
  EXPECT_EQ(tournaments[0]["level"], 1) << "a fresh install starts at level 1";
  for (size_t i = 0; i < tournaments.size(); ++i) {
    const Json& t = tournaments[i];
    EXPECT_EQ(t["mini_games"].size(), 1u) << t;
    EXPECT_TRUE(t["mini_games"].contains("Running")) << t;
    // Every round won and claimed is a level.
    if (i + 1 < tournaments.size()) {
      EXPECT_EQ(tournaments[i + 1]["level"].get<int>(),
                t["level"].get<int>() + t["rounds_won"].get<int>())
          << i;
    }
  }
}

TEST(BalanceCommandTest, BadOptionsStopBeforeAnyWorkerStarts) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  for (const Case& k : {
           Case{{"--skills", "0.5,1.5"}, "--skills: 1.5 is not a number from 0 to 1"},
           Case{{"--skills", "nan"}, "--skills: nan is not a number from 0 to 1"},
           Case{{"--pool", "Running,Tennis"}, "--pool: Tennis is not a mini-game"},
           Case{{"--pool", "MagicDuel"}, "the mini-game MagicDuel is not built"},
           Case{{"--out", "/proc/no-such-folder/report"}, "cannot make the report folder"},
       }) {
    CLI::App app;
    GlyphGauntlet::BalanceCommandLine balance(app, GG_SOURCE_DIR "/scripts/balance-report");
    std::vector<std::string> argv{"balance"};
    argv.insert(argv.end(), k.args.begin(), k.args.end());
    std::reverse(argv.begin(), argv.end());
    app.parse(argv);
    ASSERT_TRUE(balance.IsParsed());
    GlyphGauntlet::SessionOptions session;
    session.AssetsRoot = GG_SOURCE_DIR "/assets";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(balance.Run(session, out, err), 2) << k.args.back();
    EXPECT_NE(err.str().find(k.message), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
