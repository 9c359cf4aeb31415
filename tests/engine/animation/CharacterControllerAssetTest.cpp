// The character controller asset against what the game drives: every parameter name and kind
// the characters use, the layers, the states each trigger leads to, and the shot events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Engine::AnimatorControllerParameterType;
using Type = AnimatorControllerParameterType;

// The function-local static loads the asset on the first call and hands the same controller to
// every later caller. Sharing works because the pointer is to const: parameter values and current
// states are kept per Animator, not in the asset. If the load throws, the static stays
// uninitialised and the next call tries again.
std::shared_ptr<const Engine::AnimatorController> Character() {
  static const auto controller = Engine::LoadAnimatorController(std::string(GG_SOURCE_DIR) +
                                                                "/assets/animation/character.json");
  return controller;
}

// Counts bullet events for the shot test. Nothing registers it with the Animator: sitting on the
// same GameObject is the only link between the two, so both components must be added to one
// object.
class Shots final : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  int bullets = 0;
  void OnAnimationEvent(const Engine::AnimationEvent& e) override {
    // Events with other names are ignored, so the count stays exact if clips carry further events.
    if (e.name == "CreateBullet") ++bullets;
  }
};

// Loads its own copy instead of calling Character(): another test may already have filled that
// static, and then no load would run while the sink is listening.
TEST(CharacterControllerAssetTest, LoadsCleanlyWithEveryParameterTheCharactersDrive) {
  int warnings = 0;
  Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view) {
    // The comparison yields 0 or 1, so each message above Info adds one and Info messages add
    // nothing.
    warnings += level != Engine::LogLevel::Info;
  });
  const auto c = Engine::LoadAnimatorController(std::string(GG_SOURCE_DIR) +
                                                "/assets/animation/character.json");
  // The sink refers to a local of this test, so the log is reset before the first ASSERT, which
  // can leave the function early.
  Engine::Log::ResetForTests();
  EXPECT_EQ(warnings, 0);
  // The kind matters as well as the name, since the characters set a Bool, an Int and a Trigger
  // through different calls.
  const std::pair<const char*, Type> expected[] = {
      {"Run", Type::Bool},
      {"LeftStep", Type::Bool},
      {"Victory", Type::Trigger},
      {"Defeat", Type::Trigger},
      {"LobbyDanceIndex", Type::Int},
      {"LobbyDance", Type::Trigger},
      {"LobbyIdle", Type::Trigger},
      {"LobbyIdleIndex", Type::Int},
      {"LobbyFall", Type::Trigger},
      {"LobbyVictory", Type::Trigger},
      {"PistolDuelIdle", Type::Trigger},
      {"PistolDuelShoot", Type::Trigger},
      {"PistolDuelAim", Type::Trigger},
      {"MagicDuelAttack", Type::Trigger},
      {"MagicDuelIdle", Type::Trigger},
      {"MagicDuelAttackExtra", Type::Trigger},
      {"ClimbHook", Type::Trigger},
      {"ClimbFinish", Type::Trigger},
      {"ClibmJump", Type::Trigger},
      {"ClimbWalk", Type::Trigger},
      {"BalloonWarsIdle", Type::Trigger},
      {"BalloonWarsFire", Type::Trigger},
  };
  for (const auto& [name, type] : expected) {
    // An absent name gives -1. The ASSERT stops there, because -1 cast to size_t would index far
    // past the parameter list.
    const int index = c->FindParameter(name);
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(c->parameters()[static_cast<size_t>(index)].type, type) << name;
  }
  EXPECT_EQ(c->FindParameter("ClimbJump"), -1) << "the climbing jump trigger is spelt ClibmJump";
  // The indices are pinned here because the checks below, and the state queries in the other
  // tests, address layers by number.
  EXPECT_EQ(c->FindLayer("Base"), 0);
  EXPECT_EQ(c->FindLayer("Fever"), 1);
  EXPECT_TRUE(c->layers()[0].ikPass) << "the climbing hands use the base layer's IK pass";
  EXPECT_EQ(c->layers()[1].defaultWeight, 0.0f);
}

TEST(CharacterControllerAssetTest, EachDriveLeadsToItsState) {
  // One run: the parameters set once before time starts, how long to advance, and the base layer
  // state expected at the end.
  struct Case {
    const char* what;
    std::function<void(Engine::Animator&)> drive;
    float seconds;
    const char* state;
  };
  using A = Engine::Animator;
  // The duration decides which part of a chain is seen. ClibmJump is read after 0.4 s, still in
  // ClimbJump, and again after 1.5 s, when the layer has moved on to ClimbHang by itself.
  const Case cases[] = {
      {"idle at start", [](A&) {}, 0.5f, "Idle"},
      {"left stride",
       [](A& a) {
         a.SetBool("Run", true);
         // LeftStep picks the stride while Run starts the running: the next case sets Run alone
         // and expects RunRightStep.
         a.SetBool("LeftStep", true);
       },
       0.5f, "RunLeftStep"},
      {"right stride", [](A& a) { a.SetBool("Run", true); }, 0.5f, "RunRightStep"},
      {"victory", [](A& a) { a.SetTrigger("Victory"); }, 0.5f, "Victory"},
      {"defeat", [](A& a) { a.SetTrigger("Defeat"); }, 0.5f, "Defeat"},
      {"lobby idle 2",
       [](A& a) {
         // Index and trigger are both in place before the first Advance, so the transition sees
         // index 2 when it takes the trigger.
         a.SetInteger("LobbyIdleIndex", 2);
         a.SetTrigger("LobbyIdle");
       },
       0.5f, "LobbyIdle2"},
      {"lobby dance 3",
       [](A& a) {
         a.SetInteger("LobbyDanceIndex", 3);
         a.SetTrigger("LobbyDance");
       },
       0.5f, "LobbyDance3"},
      {"podium fall", [](A& a) { a.SetTrigger("LobbyFall"); }, 0.5f, "LobbyFall"},
      {"lobby winner", [](A& a) { a.SetTrigger("LobbyVictory"); }, 0.5f, "LobbyVictory"},
      {"duel aim", [](A& a) { a.SetTrigger("PistolDuelAim"); }, 0.5f, "PistolDuelAim"},
      {"shot, back to aim", [](A& a) { a.SetTrigger("PistolDuelShoot"); }, 1.0f, "PistolDuelAim"},
      {"casting", [](A& a) { a.SetTrigger("MagicDuelAttack"); }, 0.5f, "MagicDuelAttack"},
      {"cast hit, back to casting", [](A& a) { a.SetTrigger("MagicDuelAttackExtra"); }, 1.0f,
       "MagicDuelAttack"},
      {"climb jump", [](A& a) { a.SetTrigger("ClibmJump"); }, 0.4f, "ClimbJump"},
      {"climb jump, then hanging", [](A& a) { a.SetTrigger("ClibmJump"); }, 1.5f, "ClimbHang"},
      {"climb finish", [](A& a) { a.SetTrigger("ClimbFinish"); }, 0.5f, "ClimbFinish"},
      {"walk off the top", [](A& a) { a.SetTrigger("ClimbWalk"); }, 0.5f, "ClimbWalk"},
      {"balloon fire, back to idle",
       [](A& a) {
         a.SetTrigger("BalloonWarsIdle");
         a.SetTrigger("BalloonWarsFire");
       },
       1.5f, "BalloonWarsIdle"},
  };
  for (const Case& c : cases) {
    // A new world and animator for each case, so no pending trigger or state carries over from the
    // case before.
    Engine::World world;
    Engine::GameObject& go = world.CreateGameObject("skin");
    auto& animator = go.AddComponent<Engine::Animator>();
    animator.SetController(Character());
    c.drive(animator);
    // Time moves in small steps, about 25 for 0.5 s, so that chained transitions are taken one
    // after another as in a running game. The animator is advanced directly; the world itself runs
    // no frames here.
    for (float t = 0.0f; t < c.seconds; t += 0.02f) animator.Advance(0.02f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(c.state))
        << c.what << ": in " << animator.GetCurrentAnimatorStateInfo(0).name;
  }
}

TEST(CharacterControllerAssetTest, EveryShotAndEveryBalloonShotRaisesOneCreateBullet) {
  Engine::World world;
  Engine::GameObject& go = world.CreateGameObject("skin");
  auto& shots = go.AddComponent<Shots>();
  auto& animator = go.AddComponent<Engine::Animator>();
  animator.SetController(Character());
  animator.SetTrigger("PistolDuelAim");
  // At 60 frames per second this is 0.5 s, enough to be aiming before the first shot.
  world.RunFrames(30);
  // Each new trigger arrives while the previous shot clip is still playing, so the shot state has
  // to be entered afresh and raise its event once per entry.
  for (int shot = 0; shot < 3; ++shot) {
    animator.SetTrigger("PistolDuelShoot");
    world.RunFrames(24);  // 0.4 s between shots: shorter than the clip, longer than its event
  }
  // One more second lets the last clip end; an event raised twice or late would push the count
  // past 3.
  world.RunFrames(60);
  EXPECT_EQ(shots.bullets, 3);
  animator.SetTrigger("BalloonWarsFire");
  world.RunFrames(60);
  // The count is never reset: the three pistol shots plus one balloon shot make 4.
  EXPECT_EQ(shots.bullets, 4);
}

TEST(CharacterControllerAssetTest, TheFingerIconFollowsItsDownFlag) {
  Engine::World world;
  Engine::GameObject& go = world.CreateGameObject("finger");
  auto& animator = go.AddComponent<Engine::Animator>();
  animator.SetController(
      Engine::LoadAnimatorController(std::string(GG_SOURCE_DIR) + "/assets/animation/finger.json"));
  // Down is a Bool, not a trigger, so the state must follow it both ways; ten frames, a sixth of a
  // second, have to be enough for each change.
  animator.SetBool("Down", true);
  world.RunFrames(10);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
  animator.SetBool("Down", false);
  world.RunFrames(10);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Up"));
}

}  // namespace
