// Body pieces moved by tweens: a foot jumps in an arc onto its target (a new jump replaces the
// running one), a fist glides to its target, and a body grows in when it appears outside a
// mini-game but stands at full size when created for one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

#include "engine/tween/Ease.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPart.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/SkinStartScaleAnimation.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace {

using Engine::Vector3;
using ZR::Game::Characters::CharacterFoot;
using ZR::Game::Characters::CharacterPart;
using ZR::Game::Characters::CharacterSignals;
using ZR::Game::Characters::SkinStartScaleAnimation;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

class BodyPartsTest : public CharacterTests::CharacterWorldTest {};

TEST_F(BodyPartsTest, AFootJumpsInAnArcOntoItsTargetAndANewJumpReplacesTheRunningOne) {
  Engine::GameObject& go = world().CreateGameObject("foot");
  auto& foot = go.AddComponent<CharacterFoot>();
  CharacterFoot::MoveAnimationData move;
  move.Power = 0.5f;
  move.Basic = {0.4f, Engine::Tweening::Ease::Linear, 0.0f};
  foot.SetMoveAnimationData(move);
  RunFrames(1);

  foot.AnimateToTargetPosition({0.0f, 0.0f, 2.0f});
  EXPECT_EQ(foot.TargetPosition(), (Vector3{0.0f, 0.0f, 2.0f}));
  RunFrames(2);  // halfway: the top of the arc
  EXPECT_NEAR(go.transform().position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(go.transform().position().z, 1.0f, 1e-4f);

  foot.AnimateToTargetPosition({1.0f, 0.0f, 1.0f});
  RunFrames(5);
  EXPECT_LT(Vector3::Distance(go.transform().position(), {1.0f, 0.0f, 1.0f}), 1e-4f)
      << "the first jump must not pull the foot back to its old target";
}

TEST_F(BodyPartsTest, APartTakesItsPositionAsTargetWhenEnabledAndGlidesToANewOne) {
  Engine::GameObject& go = world().CreateGameObject("fist");
  go.transform().SetPosition({1.0f, 2.0f, 3.0f});
  auto& fist = go.AddComponent<CharacterPart>();
  EXPECT_EQ(fist.TargetPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
  fist.MoveTo({1.0f, 4.0f, 3.0f}, 0.2f, Engine::Tweening::Ease::Linear);
  RunFrames(1);
  EXPECT_NEAR(go.transform().position().y, 3.0f, 1e-4f);
  go.SetActive(false);  // a disabled part stops where it is
  RunFrames(3);
  EXPECT_NEAR(go.transform().position().y, 3.0f, 1e-4f);
}

TEST_F(BodyPartsTest, ABodyGrowsInOutsideAMiniGameAndStandsAtFullSizeInOne) {
  Engine::GameObject& lobbyBody = world().CreateGameObject("lobby body");
  lobbyBody.AddComponent<SkinStartScaleAnimation>();
  RunFrames(1);
  // From a tenth, 0.1 s into a 0.25 s OutSine.
  EXPECT_NEAR(lobbyBody.transform().localScale().x,
              0.1f + 0.9f * std::sin(0.4f * Engine::Mathf::PI * 0.5f), 1e-4f);
  RunFrames(3);
  EXPECT_EQ(lobbyBody.transform().localScale(), Vector3::one());

  EnterMiniGamePhase();
  ASSERT_EQ(CharacterSignals::CurrentGameCycle(), eGameCycleType::MiniGame);
  Engine::GameObject& raceBody = world().CreateGameObject("race body");
  raceBody.AddComponent<SkinStartScaleAnimation>();
  RunFrames(1);
  EXPECT_EQ(raceBody.transform().localScale(), Vector3::one());
}

}  // namespace
