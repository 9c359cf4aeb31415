// The list of built mini-games: it fills exactly the slots of the mini-games it holds, gives the
// roulette one picture each, and refuses a configured pool or opening order naming a mini-game
// without content, with the file and the JSON path of the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "game/content/MiniGameContents.h"
#include "game/content/RunningContent.h"
#include "game/core/MiniGamesData.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Content::MiniGameContents;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

class MiniGameContentsTest : public GameTests::GameTestFixture {};

TEST_F(MiniGameContentsTest, EachShippedMiniGameFillsItsOwnSlotAndNoOther) {
  const MiniGameContents full = MiniGameContents::Load(Engine::Assets(AssetsDir()));
  for (eMiniGameType type :
       {eMiniGameType::Running, eMiniGameType::PistolDuel, eMiniGameType::MagicDuel,
        eMiniGameType::Climbing, eMiniGameType::BalloonsWar}) {
    EXPECT_NE(full.Find(type), nullptr) << static_cast<int>(type);
  }

  // A list holding two of them fills those two slots and leaves the others empty.
  ASSERT_EQ(full.Contents()[0].Type, eMiniGameType::Running);
  ASSERT_EQ(full.Contents()[3].Type, eMiniGameType::Climbing);
  const MiniGameContents contents({full.Contents()[0], full.Contents()[3]});
  EXPECT_EQ(contents.Find(eMiniGameType::MagicDuel), nullptr);
  const auto prefabs = contents.Prefabs({});
  EXPECT_TRUE(static_cast<bool>(prefabs.RunningMiniGame));
  EXPECT_TRUE(static_cast<bool>(prefabs.ClimbingMiniGame));
  for (const auto* slot :
       {&prefabs.PistolDuelMiniGame, &prefabs.MagicDuelMiniGame, &prefabs.BalloonMiniGame}) {
    EXPECT_FALSE(static_cast<bool>(*slot)) << "a slot without content holds no template";
  }

  const auto icons = contents.RouletteIcons();
  ASSERT_EQ(icons.size(), contents.Contents().size());
  EXPECT_EQ(icons.front().MiniGameType, eMiniGameType::Running);
  EXPECT_EQ(icons.front().Caption, "RACE");
}

TEST_F(MiniGameContentsTest, APoolOrOpeningOrderWithAnUnbuiltMiniGameIsRefused) {
  // A build holding only the race and the pistol duel.
  const MiniGameContents full = MiniGameContents::Load(Engine::Assets(AssetsDir()));
  const MiniGameContents contents({full.Contents()[0], full.Contents()[1]});
  ASSERT_EQ(full.Contents()[1].Type, eMiniGameType::PistolDuel);
  struct Case {
    std::vector<eMiniGameType> pool;
    std::vector<eMiniGameType> opening;
    std::string where;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {{eMiniGameType::Running}, {eMiniGameType::Running}, ""},
      {{}, {}, ""},
      {{eMiniGameType::Running, eMiniGameType::Climbing}, {}, "/Settings/MiniGames/MiniGames/1"},
      {{eMiniGameType::Running},
       {eMiniGameType::Running, eMiniGameType::Running, eMiniGameType::MagicDuel},
       "/Settings/MiniGames/MiniGameSort/m_MiniGames/2"},
  };
  for (const Case& c : cases) {
    ZR::Game::Data::MiniGamesData data;
    data.MiniGames = c.pool;
    data.MiniGameSort.m_MiniGames = c.opening;
    if (c.where.empty()) {
      EXPECT_NO_THROW(contents.CheckPool(data, "config/GameConfig.json"));
      continue;
    }
    try {
      contents.CheckPool(data, "config/GameConfig.json");
      ADD_FAILURE() << "accepted a pool naming an unbuilt mini-game: " << c.where;
    } catch (const Engine::AssetError& e) {
      EXPECT_EQ(e.File(), "config/GameConfig.json");
      EXPECT_EQ(e.Where(), c.where);
    }
  }
}

}  // namespace
