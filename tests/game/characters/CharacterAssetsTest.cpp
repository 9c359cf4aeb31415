// The characters' shipped data loads cleanly: every look coloured once, nothing misspelt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/characters/OpponentPace.h"
#include "game/characters/SkinLooksData.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/tournament/lobby/LobbySceneData.h"

namespace {

using ZR::Game::Characters::SkinLooksData;

// Loads the real assets from the source tree and gathers every log message above Info, so a test
// can fail on a warning that the loader itself survives.
class CharacterAssetsTest : public ::testing::Test {
 protected:
  CharacterAssetsTest() : assets(std::string(GG_SOURCE_DIR) + "/assets") {
    // The sink captures this fixture, so it must be taken out before problems is destroyed. The
    // destructor body does that, since it runs ahead of the members' own destruction.
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
      // The message is a view that may not outlast the call, so it is stored as a string.
      if (level != Engine::LogLevel::Info) problems.emplace_back(message);
    });
  }
  ~CharacterAssetsTest() override { Engine::Log::ResetForTests(); }

  Engine::Assets assets;
  std::vector<std::string> problems;
};

TEST_F(CharacterAssetsTest, SkinLooksLoadWithoutWarnings) {
  const auto looks = assets.Load<SkinLooksData>(SkinLooksData::kAssetPath);
  EXPECT_GE(looks.Looks.size(), 6u) << "the player's look and a pool for the opponents";
  ASSERT_NE(looks.Find("Hero"), nullptr);
  // Lookup is case sensitive: a name in the wrong case counts as missing.
  EXPECT_EQ(looks.Find("hero"), nullptr);
  // The streamed part is evaluated on failure alone, so front() is not reached when the list is
  // empty.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(CharacterAssetsTest, EveryLookOfTheCatalogueIsColouredAndThePlayersLookIsInIt) {
  const auto looks = assets.Load<SkinLooksData>(SkinLooksData::kAssetPath);
  const auto dev =
      assets.Load<ZR::Game::Data::GameConfigDev>(ZR::Game::Data::GameConfigDev::kAssetPath);
  const auto config = ZR::Game::Data::GameConfig::LoadAsset(assets);
  const std::vector<std::string> names = dev.Prefabs.Skins.SkinNames();
  // An empty catalogue would let the loop below pass without checking anything.
  ASSERT_FALSE(names.empty());
  // The names come from the prefabs of one asset and the looks from another, so a skin added to
  // the first needs an entry in the second.
  for (const std::string& name : names) EXPECT_NE(looks.Find(name), nullptr) << name;
  const std::string& player = config.Characters.CharacterPlayer.SkinName();
  EXPECT_NE(std::find(names.begin(), names.end(), player), names.end()) << player;
  // The opponents' pool holds more than the player's look.
  int others = 0;
  // Each comparison adds 0 or 1. A name listed twice in the pool counts twice.
  for (const std::string& skin : config.Characters.CharacterEnemy.m_Skins) others += skin != player;
  EXPECT_GE(others, 5);
}

TEST_F(CharacterAssetsTest, EverySituationHasAMuscleProfile) {
  using Type = ZR::Game::Data::GameConstants::eMusclePropType;
  const auto config = ZR::Game::Data::GameConfig::LoadAsset(assets);
  // Walks the enum's own member list, so a new situation without a profile in the config fails
  // here by name.
  for (const auto& member : ZR::Game::Data::GameConstants::Members<Type>()) {
    EXPECT_NE(config.Characters.CharacterBase.GetMuscleProp(member.Value), nullptr) << member.Name;
  }
  // A fall lets the body go at once; the game's profiles blend.
  const auto* fall = config.Characters.CharacterBase.GetMuscleProp(Type::PodiumFall);
  // Stops the test before the pointer is used if the profile is missing.
  ASSERT_NE(fall, nullptr);
  EXPECT_LT(fall->m_PinWeightDefault, 0.5f);
}

TEST_F(CharacterAssetsTest, OpponentTemplateAndLobbyLoadWithoutWarnings) {
  using ZR::Game::Characters::CharacterEnemyTemplateData;
  using ZR::Game::Objects::LobbySceneData;
  const auto opponent =
      assets.Load<CharacterEnemyTemplateData>(CharacterEnemyTemplateData::kAssetPath);
  EXPECT_TRUE(opponent.m_FastDelayData.IsWork);
  EXPECT_LT(opponent.m_FastDelayData.DelayKof.Max, 1.0f) << "a burst shortens the delay";
  const auto lobby = assets.Load<LobbySceneData>(LobbySceneData::kAssetPath);
  EXPECT_EQ(lobby.PositionData.ColumnCount, 7);
  EXPECT_FALSE(lobby.Podium.IdleIndexes.empty());
  EXPECT_FALSE(lobby.Podium.DanceIndexes.empty());
  EXPECT_LT(lobby.Podium.FallData.Position, 0.0f) << "podiums fall down";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(CharacterAssetsTest, ALookColouredTwiceIsRefused) {
  EXPECT_THROW(
      Engine::ParseAsset<SkinLooksData>(
          R"({"Looks": [{"Name": "Hero"}, {"Name": "Azure"}, {"Name": "Hero"}]})", "skins.json"),
      Engine::AssetError);
}

}  // namespace
