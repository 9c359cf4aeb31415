// The demo player's view of the drawing zone: it keeps the capture it found while that is the
// only one, and looks again whenever another one exists, so it always draws on the first active
// capture of the scene, as a lookup through the scene would find it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/content/AutoPlayer.h"
#include "game/gestures/ButtonGestureInput.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Content::AutoPlayer;
using ZR::Game::Objects::ButtonGestureInput;

class AutoPlayerTest : public GameTests::GameTestFixture {
 protected:
  ButtonGestureInput& MakeCapture(const char* name) {
    return world().CreateGameObject(name).AddComponent<ButtonGestureInput>();
  }
};

TEST_F(AutoPlayerTest, DrawsOnTheFirstActiveCaptureAsTheSceneChanges) {
  AutoPlayer& player = world().CreateGameObject("Player").AddComponent<AutoPlayer>();
  EXPECT_EQ(player.capture(), nullptr);

  ButtonGestureInput& second = MakeCapture("Second");
  EXPECT_EQ(player.capture(), &second);
  second.gameObject().SetActive(false);
  EXPECT_EQ(player.capture(), nullptr) << "the only capture was hidden";
  second.gameObject().SetActive(true);
  EXPECT_EQ(player.capture(), &second);

  // One added earlier in the hierarchy wins once it exists, even though the known one is fine.
  ButtonGestureInput& first = MakeCapture("First");
  first.gameObject().SetSiblingIndex(0);
  EXPECT_EQ(player.capture(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(player.capture(), &second);
  first.gameObject().SetActive(true);
  EXPECT_EQ(player.capture(), &first);

  world().Destroy(&first.gameObject());
  EXPECT_EQ(player.capture(), &second) << "one on its way out is not drawn on";
  RunFrames(1);
  EXPECT_EQ(player.capture(), &second);
  world().Destroy(&second.gameObject());
  RunFrames(1);
  EXPECT_EQ(player.capture(), nullptr);
}

}  // namespace
