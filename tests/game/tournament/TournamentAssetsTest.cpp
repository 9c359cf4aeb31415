// The tournament's settings as the game loads them (the configuration's lobby branch and the
// opponents' name pool) keep the lobby lively: a search of a few seconds, not a minute, and
// eliminations that do not drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/core/GameConfig.h"
#include "game/core/LobbyData.h"
#include "game/core/NamesData.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Data::GameConfig;
using ZR::Game::Data::LobbyData;
using ZR::Game::Data::NamesData;

class TournamentAssetsTest : public GameTests::GameTestFixture {};

TEST_F(TournamentAssetsTest, TheLobbyFillsInSecondsAndEliminationsKeepMoving) {
  const LobbyData& lobby = GameConfig::Instance()->Settings.Lobby;
  const auto& s = lobby.Search;
  const float arrivals = static_cast<float>(lobby.CharacterCount.Max - 1);
  const float typical =
      s.DelayFirst + s.DelayLast +
      arrivals / ((s.Add.Min + s.Add.Max) * 0.5f) * (s.Delay.Min + s.Delay.Max) * 0.5f;
  const float longest =
      s.DelayFirst + s.DelayLast + arrivals / static_cast<float>(s.Add.Min) * s.Delay.Max;
  EXPECT_GE(typical, 1.5f) << "long enough to watch the lobby fill";
  EXPECT_LE(typical, 6.0f);
  EXPECT_LE(longest, 12.0f);

  const auto& q = lobby.Qualified;
  const float halfFalls = static_cast<float>(lobby.CharacterCount.Max / 2);
  EXPECT_LE(q.DelayStart + halfFalls * q.DelayPerFall + q.DelayToStartDance +
                q.DelayToStartSearchNewMiniGame,
            8.0f);
  EXPECT_GT(lobby.TimeSearchMiniGame, 1.0f);
  EXPECT_LE(lobby.TimeSearchMiniGame, 5.0f);
}

TEST_F(TournamentAssetsTest, AFullLobbyNeedsNoNameTwice) {
  const LobbyData& lobby = GameConfig::Instance()->Settings.Lobby;
  const NamesData& names = GameConfig::Instance()->Characters.CharacterEnemy.Names;
  const std::set<std::string> distinct(names.m_Names.begin(), names.m_Names.end());
  EXPECT_EQ(distinct.size(), names.m_Names.size()) << "a name listed twice";
  EXPECT_GE(static_cast<int>(distinct.size()), lobby.CharacterCount.Max - 1);
}

}  // namespace
