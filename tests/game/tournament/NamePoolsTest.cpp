// The computer contestants' name and skin pools.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/tournament/CharacterEnemyData.h"

namespace {

using ZR::Game::Data::CharacterEnemyData;
using ZR::Game::Data::NamesData;

TEST(NamePoolsTest, NamesAreUniqueUntilThePoolRunsDryThenStartOver) {
  Engine::Random::InitState(2);
  NamesData names({"a", "b", "c"});
  std::set<std::string> first;
  for (int i = 0; i < 3; ++i) first.insert(names.GetNewName());
  EXPECT_EQ(first, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(names.FreeIndexes().empty());
  // The fourth draw finds no free index, frees all three again and takes one, which leaves two.
  EXPECT_EQ(first.count(names.GetNewName()), 1u);  // refilled
  EXPECT_EQ(names.FreeIndexes().size(), 2u);

  NamesData none;
  // Without any names the pool returns a fixed text and does not fail.
  EXPECT_EQ(none.GetNewName(), "Name");
}

TEST(NamePoolsTest, SkinsSkipThePlayersOwnAndNeverRepeatWithinAPool) {
  Engine::Random::InitState(4);
  CharacterEnemyData enemy({"red", "blue", "gold", "green"}, {"n1", "n2"});
  enemy.InitNewGame("gold");
  // The player's skin is left out and the others keep their order, so three draws use up the pool.
  EXPECT_EQ(enemy.CurrentSkins(), (std::vector<std::string>{"red", "blue", "green"}));
  std::set<std::string> handed;
  for (int i = 0; i < 3; ++i) handed.insert(enemy.GetNewSkinName("gold"));
  EXPECT_EQ(handed, (std::set<std::string>{"red", "blue", "green"}));

  // Running out of skins refills them, and the names with them.
  enemy.Names.GetNewName();
  enemy.Names.GetNewName();
  // Both names are taken here, so the two free indexes seen after the next skin draw can only come
  // from the refill.
  ASSERT_TRUE(enemy.Names.FreeIndexes().empty());
  EXPECT_NE(enemy.GetNewSkinName("gold"), "gold");
  EXPECT_EQ(enemy.Names.FreeIndexes().size(), 2u);

  CharacterEnemyData onlyPlayers({"gold"}, {});
  // A pool holding nothing but the player's skin stays empty even after a refill, and the answer
  // is an empty string.
  EXPECT_EQ(onlyPlayers.GetNewSkinName("gold"), "");
}

}  // namespace
