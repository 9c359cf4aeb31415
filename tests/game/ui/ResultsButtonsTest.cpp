// The screens' buttons pressed as a player would: the next-level button raises the stored level
// and resets the game; a button's reaction follows its own object's presses only while enabled.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/ui/results/ButtonNextLevel.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::StorageManager;

class ResultsButtonsTest : public GameTests::GameTestFixture {};

TEST_F(ResultsButtonsTest, NextLevelRaisesTheLevelAndResetsOnlyWhileEnabled) {
  CreateManagers();
  int resets = 0;
  auto reset = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([&] { resets += 1; });
  StorageManager::Instance().SetCurrentLevel(3);

  Engine::GameObject& object = world().CreateGameObject("NextLevel");
  object.AddComponent<Engine::Image>();
  Engine::Button& button = object.AddComponent<Engine::Button>();
  auto& next = object.AddComponent<ZR::Game::UI::ButtonNextLevel>();

  button.Click();
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 4);
  ASSERT_TRUE(world().RunUntil([&] { return resets == 1; }, 120));

  next.SetEnabled(false);
  button.Click();
  RunFrames(10);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 4);
  EXPECT_EQ(resets, 1);

  next.SetEnabled(true);
  button.Click();
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 5);
}

}  // namespace
