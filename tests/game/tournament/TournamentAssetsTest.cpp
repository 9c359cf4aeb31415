// The shipped tournament settings load cleanly and keep the lobby lively; broken settings are
// reported with the file and the JSON path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/tournament/CharacterEnemyData.h"
#include "game/tournament/LobbyData.h"
#include "game/tournament/MiniGamesData.h"

namespace {

using ZR::Game::Data::AssetReport;
using ZR::Game::Data::CharacterEnemyData;
using ZR::Game::Data::LobbyData;
using ZR::Game::Data::MiniGamesData;

nlohmann::json ReadAsset(const std::string& i_Name) {
  std::ifstream in(std::string(GG_SOURCE_DIR) + "/assets/tournament/" + i_Name);
  EXPECT_TRUE(in.good()) << i_Name;
  return nlohmann::json::parse(in, nullptr, false);
}

std::string Joined(const std::vector<std::string>& i_Lines) {
  std::string all;
  for (const auto& line : i_Lines) all += line + "\n";
  return all;
}

TEST(TournamentAssetsTest, ShippedSettingsLoadWithoutComplaint) {
  AssetReport report;
  const LobbyData lobby = LobbyData::FromJson(ReadAsset("lobby.json"), "lobby.json", report);
  const MiniGamesData games =
      MiniGamesData::FromJson(ReadAsset("minigames.json"), "minigames.json", report);
  const CharacterEnemyData enemy =
      CharacterEnemyData::FromJson(ReadAsset("names.json"), "names.json", report);
  EXPECT_TRUE(report.Errors.empty()) << Joined(report.Errors);
  EXPECT_TRUE(report.Warnings.empty()) << Joined(report.Warnings);
  EXPECT_EQ(games.MiniGames.size(), 5u);
  // Enough names that a full lobby rarely repeats one.
  EXPECT_GE(static_cast<int>(enemy.Names.Names().size()), lobby.CharacterCount.Max);
}

TEST(TournamentAssetsTest, TheLobbySearchTakesSecondsNotAMinute) {
  AssetReport report;
  const LobbyData lobby = LobbyData::FromJson(ReadAsset("lobby.json"), "lobby.json", report);
  const auto& s = lobby.Search;
  const int toAdd = lobby.CharacterCount.Max - 1;
  const float typical =
      s.DelayFirst + s.DelayLast +
      toAdd / ((s.Add.Min + s.Add.Max) * 0.5f) * (s.Delay.Min + s.Delay.Max) * 0.5f;
  const float longest = s.DelayFirst + s.DelayLast + toAdd / std::max(1, s.Add.Min) * s.Delay.Max;
  EXPECT_LE(typical, 6.0f);
  EXPECT_LE(longest, 12.0f);
  EXPECT_GE(typical, 1.5f);  // long enough to watch the lobby fill
  const auto& q = lobby.Qualified;
  const float qualification = q.DelayStart + (lobby.CharacterCount.Max / 2) * q.DelayPerFall +
                              q.DelayToStartDance + q.DelayToStartSearchNewMiniGame;
  EXPECT_LE(qualification, 8.0f);
}

TEST(TournamentAssetsTest, BrokenSettingsNameFileAndPath) {
  struct Case {
    const char* json;
    const char* expected;  // part of the first error
  };
  const Case cases[] = {
      {R"({"CharacterCount": {"Min": 12, "Max": 8}})",
       "lobby.json: /CharacterCount: Max is below Min"},
      {R"({"CharacterCount": {"Min": 1, "Max": 8}})", "lobby.json: /CharacterCount/Min: must be"},
      {R"({"Search": {"DelayFirst": "soon"}})",
       "lobby.json: /Search/DelayFirst: expected a number"},
      {R"({"Search": {"Add": {"Min": 0, "Max": 0}}})",
       "lobby.json: /Search/Add/Max: must be at least 1"},
      {R"({"Qualified": {"DelayPerFall": -0.5}})", "lobby.json: /Qualified/DelayPerFall: must be"},
      {R"([1, 2])", "lobby.json: /: expected an object"},
  };
  for (const Case& c : cases) {
    AssetReport report;
    const LobbyData lobby =
        LobbyData::FromJson(nlohmann::json::parse(c.json), "lobby.json", report);
    ASSERT_FALSE(report.Errors.empty()) << c.json;
    EXPECT_NE(report.Errors.front().find(c.expected), std::string::npos)
        << c.json << " gave " << report.Errors.front();
    EXPECT_EQ(lobby.Search.DelayLast, 0.5f);  // defaults survive a broken file
  }

  AssetReport report;
  MiniGamesData::FromJson(nlohmann::json::parse(R"({"MiniGames": ["Running", "Karate"]})"),
                          "minigames.json", report);
  ASSERT_EQ(report.Errors.size(), 1u);
  EXPECT_NE(report.Errors.front().find("minigames.json: /MiniGames/1"), std::string::npos);
}

TEST(TournamentAssetsTest, UnknownFieldsWarnAndMissingOnesKeepDefaults) {
  AssetReport report;
  const MiniGamesData games = MiniGamesData::FromJson(
      nlohmann::json::parse(R"({"MiniGameSort": [3, "PistolDuel"], "Tempo": 2})"), "m.json",
      report);
  EXPECT_TRUE(report.Errors.empty()) << Joined(report.Errors);
  ASSERT_EQ(report.Warnings.size(), 1u);
  EXPECT_NE(report.Warnings.front().find("m.json: /Tempo"), std::string::npos);
  using T = ZR::Game::Data::GameConstants::eMiniGameType;
  EXPECT_EQ(games.MiniGameSort, (std::vector<T>{T::Climbing, T::PistolDuel}));
  EXPECT_EQ(games.MiniGames.size(), 5u);
}

}  // namespace
