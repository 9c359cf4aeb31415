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
  const MiniGameContents contents = MiniGameContents::Load(Engine::Assets(AssetsDir()));
  ASSERT_NE(contents.Find(eMiniGameType::Running), nullptr);
  ASSERT_NE(contents.Find(eMiniGameType::PistolDuel), nullptr);
  EXPECT_EQ(contents.Find(eMiniGameType::MagicDuel), nullptr);

  const auto prefabs = contents.Prefabs({});
  EXPECT_TRUE(static_cast<bool>(prefabs.RunningMiniGame));
  EXPECT_TRUE(static_cast<bool>(prefabs.PistolDuelMiniGame));
  for (const auto* slot :
       {&prefabs.MagicDuelMiniGame, &prefabs.ClimbingMiniGame, &prefabs.BalloonMiniGame}) {
    EXPECT_FALSE(static_cast<bool>(*slot)) << "a slot without content holds no template";
  }

  const auto icons = contents.RouletteIcons();
  ASSERT_EQ(icons.size(), contents.Contents().size());
  EXPECT_EQ(icons.front().MiniGameType, eMiniGameType::Running);
  EXPECT_EQ(icons.front().Caption, "RACE");
}

TEST_F(MiniGameContentsTest, APoolOrOpeningOrderWithAnUnbuiltMiniGameIsRefused) {
  const MiniGameContents contents = MiniGameContents::Load(Engine::Assets(AssetsDir()));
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
