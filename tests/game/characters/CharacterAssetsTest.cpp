// The characters' shipped data loads cleanly: every look coloured once, nothing misspelt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/characters/SkinLooksData.h"

namespace {

using ZR::Game::Characters::SkinLooksData;

class CharacterAssetsTest : public ::testing::Test {
 protected:
  CharacterAssetsTest() : assets(std::string(GG_SOURCE_DIR) + "/assets") {
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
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
  EXPECT_EQ(looks.Find("hero"), nullptr);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(CharacterAssetsTest, ALookColouredTwiceIsRefused) {
  EXPECT_THROW(
      Engine::ParseAsset<SkinLooksData>(
          R"({"Looks": [{"Name": "Hero"}, {"Name": "Azure"}, {"Name": "Hero"}]})", "skins.json"),
      Engine::AssetError);
}

}  // namespace
