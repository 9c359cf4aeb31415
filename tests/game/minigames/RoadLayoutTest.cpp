// A track's stones on their own (no tournament): the height jitter goes up on odd stones and down
// on even ones, and only on the stones whose chance test passed; a player's stones never ask for
// the same gesture twice in a row, also from one race to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/minigames/RaceScene.h"

namespace RaceTests {
namespace {

class RoadLayoutTest : public RaceFixture {
 protected:
  // A track from the template, initialised for a fresh runner of that kind.
  Road& MakeRoad(bool forPlayer, int stones) {
    Engine::GameObject& root = world().Instantiate(RunningContent::Road(templateData));
    Engine::GameObject& runner = world().CreateGameObject("Runner");
    CharacterBase* character = nullptr;
    if (forPlayer) {
      character = &runner.AddComponent<CharacterPlayer>();
    } else {
      character = &runner.AddComponent<CharacterEnemy>();
    }
    Road& road = *root.GetComponent<Road>();
    road.Init(*character, stones);
    return road;
  }
};

TEST_F(RoadLayoutTest, TheJitterAlternatesUpAndDownOnlyForStonesThatPassTheirChance) {
  auto& jitter = templateData.Road.m_RandomPositionYData;
  jitter.IsWork = true;
  jitter.Chance.Chance = 0.5f;
  jitter.Position = {0.5f, 0.5f};
  Engine::Random::InitState(11);
  const Road& road = MakeRoad(false, 40);
  ASSERT_EQ(road.StepCount(), 40);
  int up = 0, down = 0, level = 0;
  for (int i = 0; i < road.StepCount(); ++i) {
    const float y = road.GetStep(i)->transform().position().y;
    const int place = i + 1;
    SCOPED_TRACE("stone " + std::to_string(place));
    if (std::fabs(y) < 1e-5f) {
      level += 1;
    } else if (place % 2 == 1) {
      EXPECT_NEAR(y, 0.5f, 1e-5f);
      up += 1;
    } else {
      EXPECT_NEAR(y, -0.5f, 1e-5f);
      down += 1;
    }
  }
  // Both outcomes of the chance test on both parities: a rule that counted passing stones
  // instead of places would put some odd stones down.
  EXPECT_GT(up, 3);
  EXPECT_GT(down, 3);
  EXPECT_GT(level, 3);

  jitter.IsWork = false;
  jitter.Chance.Chance = 1.0f;
  const Road& flat = MakeRoad(false, 6);
  for (int i = 0; i < flat.StepCount(); ++i) {
    EXPECT_FLOAT_EQ(flat.GetStep(i)->transform().position().y, 0.0f) << "stone " << i + 1;
  }
}

TEST_F(RoadLayoutTest, PlayerStonesNeverRepeatTheirPredecessorsGestureAcrossRaces) {
  Engine::Random::InitState(5);
  std::vector<eType> asked;
  for (int race = 0; race < 12; ++race) {
    const Road& road = MakeRoad(true, 3);
    for (int i = 0; i < road.StepCount(); ++i) asked.push_back(road.GetStep(i)->GestureType());
    // An opponent's track in between draws nothing.
    const Road& opponent = MakeRoad(false, 3);
    EXPECT_EQ(opponent.GetStep(0)->GestureType(), eType::None);
  }
  ASSERT_EQ(asked.size(), 36u);
  for (size_t i = 0; i < asked.size(); ++i) {
    EXPECT_TRUE(asked[i] == eType::LineH || asked[i] == eType::LineV || asked[i] == eType::Circle);
    if (i > 0) {
      EXPECT_NE(asked[i], asked[i - 1]) << "stone " << i;
    }
  }
  EXPECT_EQ(Step::k_LastPlayerGesture, asked.back());
}

TEST_F(RoadLayoutTest, ANewInitReplacesTheStonesAndMissingPiecesMakeAStrideANoOp) {
  Road& road = MakeRoad(false, 4);
  Step* old = road.GetStep(0);
  road.Init(*road.Character(), 2);
  EXPECT_EQ(road.StepCount(), 2);
  EXPECT_NE(road.GetStep(0), old);
  EXPECT_TRUE(old->gameObject().IsDestroying());
  RunFrames(1);
  EXPECT_EQ(road.GetStep(0)->gameObject().parent()->childCount(), 2u) << "old stones are gone";

  // A runner without a skin: the stride still advances the track and says so.
  int announced = 0;
  Engine::Subscription steps =
      Road::StepListeners.Subscribe([&](CharacterBase&, Step&, int, int) { announced += 1; });
  road.GotoNextStep();
  EXPECT_EQ(road.StepIndex(), 1);
  EXPECT_EQ(announced, 1);
  // The runner gone: nothing happens.
  world().DestroyImmediate(&road.Character()->gameObject());
  road.GotoNextStep();
  EXPECT_EQ(road.StepIndex(), 1);
  EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace RaceTests
