// The developer shortcuts reach the session and the stored level through real key presses.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/managers/InputManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::GameManager;
using ZR::Game::Managers::InputManager;
using ZR::Game::Managers::StorageManager;

// Presses keys on the input device and checks the stored level and the number of reset events that
// follow. SetUp runs the base fixture first, creates the managers and the input manager, and
// subscribes before any of its own frames run. The counters are not cleared between presses, so
// the tests compare running totals.
class InputManagerTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    CreateManagers();
    world().CreateGameObject("input").AddComponent<InputManager>();
    resets = GameManager::OnGameReset.Subscribe([this] { ++gameResets; });
    levelResets = GameManager::OnLevelReset.Subscribe([this] { ++levelResetCount; });
    RunFrames(2);
  }
  // Presses the keys in one frame, releases them in the next, then lets any reset finish.
  void Press(std::initializer_list<Engine::KeyCode> keys) {
    auto& device = Engine::Input::Of(world()).device();
    for (auto k : keys) device.PressKey(k);
    RunFrames(1);
    for (auto k : keys) device.ReleaseKey(k);
    RunFrames(30);
  }
  int gameResets = 0;
  int levelResetCount = 0;
  // Declared after the counters, so destroyed before them; the handlers write to those counters
  // through this.
  Engine::Subscription resets, levelResets;
};

TEST_F(InputManagerTest, ShortcutsTable) {
  StorageManager& storage = StorageManager::Instance();
  storage.SetCurrentLevel(2);
  Press({Engine::KeyCode::E});
  EXPECT_EQ(storage.CurrentLevel(), 3);
  EXPECT_EQ(gameResets, 1);
  Press({Engine::KeyCode::Q});
  Press({Engine::KeyCode::Q});
  // The level goes from 3 to 2 to 1 and then stays at 1, yet this third press still resets the
  // game: the count goes from 1 to 4.
  Press({Engine::KeyCode::Q});
  EXPECT_EQ(storage.CurrentLevel(), 1) << "Q never goes below level 1";
  EXPECT_EQ(gameResets, 4);
  Press({Engine::KeyCode::R});
  EXPECT_EQ(gameResets, 5);
  Press({Engine::KeyCode::LeftShift, Engine::KeyCode::R});
  EXPECT_EQ(levelResetCount, 1);
  EXPECT_EQ(gameResets, 5) << "Shift+R resets the level, not the game";
}

// Keys pressed together act once: R before E before Q.
TEST_F(InputManagerTest, OneShortcutPerFrame) {
  StorageManager& storage = StorageManager::Instance();
  storage.SetCurrentLevel(2);
  // From level 2, Q alone would give 1 and both keys together would give 2, so the 3 expected
  // below shows that E acted alone.
  Press({Engine::KeyCode::E, Engine::KeyCode::Q});
  EXPECT_EQ(storage.CurrentLevel(), 3);
  EXPECT_EQ(gameResets, 1);
  Press({Engine::KeyCode::R, Engine::KeyCode::E, Engine::KeyCode::Q});
  EXPECT_EQ(storage.CurrentLevel(), 3) << "R resets without moving the level";
  EXPECT_EQ(gameResets, 2);
}

}  // namespace
