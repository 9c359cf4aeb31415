// The animated body's drivers: layer weight and float ramps (at once on an inactive body, on the
// first step with no time, linear per frame otherwise, replaced by a new change), IK entries that
// blend in and out and reach the animator in the IK pass, and clip events forwarded by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/AnimatorFloatSetter.h"
#include "game/characters/AnimatorIK.h"
#include "game/characters/AnimatorWeightSetter.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace {

using Engine::AvatarIKGoal;
using ZR::Game::Animators::AnimatorFloatSetter;
using ZR::Game::Animators::AnimatorIK;
using ZR::Game::Animators::AnimatorWeightSetter;
using ZR::Game::Characters::AnimatorEventSender;

// The animator layer driven by the weight ramp and used by the IK test for an entry outside layer
// 0.
constexpr int kFever = 1;

// A controller with one float parameter, for the float ramp.
std::shared_ptr<const Engine::AnimatorController> FloatController() {
  // Parsed on the first call and shared by later ones, which is fine because the controller is
  // handed out as const.
  static const auto controller = Engine::ParseAnimatorController(
      R"({"parameters": [{"name": "Blend", "type": "float"}],
          "layers": [{"name": "Base", "defaultState": "Idle",
                      "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})",
      "float.json");
  return controller;
}

// Each ramp driven through one interface, so both setters face the same cases.
struct Ramp {
  // Shown by PrintTo when a parameterised test reports its case.
  const char* name;
  // Puts an animator with its controller on the body, then the setter under test, which works on
  // the animator of the same object.
  std::function<void(Engine::GameObject&)> add;
  // Takes the target value and then the duration in seconds.
  std::function<void(Engine::GameObject&, float, float)> set;
  std::function<void(Engine::GameObject&)> stop;
  // Reads from the animator and not from the setter, so the tests see what really arrived there.
  std::function<float(Engine::GameObject&)> read;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Ramp; without it
// a failing case is printed as raw bytes.
void PrintTo(const Ramp& r, std::ostream* os) { *os << r.name; }

const Ramp kRamps[] = {
    {"layer weight",
     [](Engine::GameObject& go) {
       go.AddComponent<Engine::Animator>().SetController(CharacterTests::CharacterController());
       go.AddComponent<AnimatorWeightSetter>();
     },
     [](Engine::GameObject& go, float v, float t) {
       go.GetComponent<AnimatorWeightSetter>()->SetWeight(kFever, v, t);
     },
     [](Engine::GameObject& go) { go.GetComponent<AnimatorWeightSetter>()->StopWeight(kFever); },
     [](Engine::GameObject& go) {
       return go.GetComponent<Engine::Animator>()->GetLayerWeight(kFever);
     }},
    {"float parameter",
     [](Engine::GameObject& go) {
       go.AddComponent<Engine::Animator>().SetController(FloatController());
       go.AddComponent<AnimatorFloatSetter>();
     },
     [](Engine::GameObject& go, float v, float t) {
       go.GetComponent<AnimatorFloatSetter>()->SetFloat("Blend", v, t);
     },
     [](Engine::GameObject& go) { go.GetComponent<AnimatorFloatSetter>()->StopFloat("Blend"); },
     [](Engine::GameObject& go) { return go.GetComponent<Engine::Animator>()->GetFloat("Blend"); }},
};

class RampTest : public CharacterTests::CharacterWorldTest,
                 public ::testing::WithParamInterface<Ramp> {
 protected:
  // The base set-up comes first because the body is created in its world. The frame at the end
  // lets the new components start before a test changes a value.
  void SetUp() override {
    CharacterWorldTest::SetUp();
    body = &world().CreateGameObject("body");
    GetParam().add(*body);
    RunFrames(1);
  }
  void Set(float v, float t) { GetParam().set(*body, v, t); }
  float Read() { return GetParam().read(*body); }
  Engine::GameObject* body = nullptr;
};

TEST_P(RampTest, MovesLinearlyOneFrameAtATimeAndLandsExactly) {
  // A frame lasts 0.1 s, so 0.4 s makes four steps of 0.25. The first is taken inside Set, which
  // leaves three frames to reach 1.
  Set(1.0f, 0.4f);
  // The first step runs at once and already counts this frame's time.
  EXPECT_FLOAT_EQ(Read(), 0.25f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Read(), 0.5f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Read(), 0.75f);
  RunFrames(1);
  // Compared exactly: the last step must land on the target and not on a sum of rounded steps. The
  // three extra frames then show that nothing overshoots.
  EXPECT_EQ(Read(), 1.0f);
  RunFrames(3);
  EXPECT_EQ(Read(), 1.0f);
}

TEST_P(RampTest, WithNoTimeTheValueIsSetOnTheFirstStep) {
  Set(0.7f, 0.0f);
  // No frame runs between Set and Read, so the value has to arrive within the call.
  EXPECT_FLOAT_EQ(Read(), 0.7f);
}

TEST_P(RampTest, OnAnInactiveBodyTheValueIsSetAtOnce) {
  body->SetActive(false);
  // The long time shows that the ramp is skipped: its first step would give 0.6 * 0.1 / 5 = 0.012
  // and not 0.6.
  Set(0.6f, 5.0f);
  EXPECT_FLOAT_EQ(Read(), 0.6f);
}

TEST_P(RampTest, ANewChangeReplacesTheRunningOneAndStopKeepsTheValue) {
  Set(1.0f, 1.0f);
  // One step of 0.1 in Set and three frames bring the value to 0.4.
  RunFrames(3);
  Set(0.0f, 0.2f);  // from 0.4 down to 0 over two frames
  EXPECT_FLOAT_EQ(Read(), 0.2f);
  // Longer than the new change needs, so a first ramp still running would show up as a value above
  // 0.
  RunFrames(5);
  EXPECT_EQ(Read(), 0.0f) << "the first change must not pull the value back up";

  Set(1.0f, 1.0f);
  RunFrames(2);
  // Here the value is about 0.3, one step in the call and two frames. It is compared exactly after
  // the stop, since no step may touch it again.
  const float held = Read();
  GetParam().stop(*body);
  RunFrames(5);
  EXPECT_EQ(Read(), held);
}

INSTANTIATE_TEST_SUITE_P(Setters, RampTest, ::testing::ValuesIn(kRamps));

class AnimatorIKTest : public CharacterTests::CharacterWorldTest {
 protected:
  // The hook is moved and turned away from the defaults, so a goal left at the origin or without
  // rotation cannot pass for one that follows it.
  void SetUp() override {
    CharacterWorldTest::SetUp();
    Engine::GameObject& body = world().CreateGameObject("body");
    animator = &body.AddComponent<Engine::Animator>();
    animator->SetController(CharacterTests::CharacterController());
    ik = &body.AddComponent<AnimatorIK>();
    hook = &world().CreateGameObject("hook").transform();
    hook->SetPosition({1.0f, 2.0f, 3.0f});
    hook->SetEulerAngles({0.0f, 90.0f, 0.0f});
    RunFrames(1);
  }
  Engine::Animator* animator = nullptr;
  AnimatorIK* ik = nullptr;
  Engine::Transform* hook = nullptr;
};

TEST_F(AnimatorIKTest, EnablingWithoutANodeForAGoalWithoutEntryDoesNothing) {
  // With neither a node nor an earlier entry there is nothing to blend, so the call must not leave
  // an empty entry behind.
  ik->EnableIK(0, AvatarIKGoal::LeftHand, nullptr, 0.2f, Engine::Tweening::Ease::Linear);
  EXPECT_TRUE(ik->IKDatas().empty());
  RunFrames(3);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
}

TEST_F(AnimatorIKTest, AGoalBlendsInToItsNodeAndOutAgain) {
  ik->EnableIK(0, AvatarIKGoal::RightHand, hook, 0.2f, Engine::Tweening::Ease::Linear);
  ASSERT_EQ(ik->IKDatas().size(), 2u) << "a position entry and a rotation entry";
  // Unlike the ramps above, the blend takes no step inside the call: it reads 0 now, 0.5 after one
  // frame of 0.1 s, and is finished after two.
  EXPECT_EQ(ik->IKDatas()[0].Value, 0.0f);
  RunFrames(1);
  EXPECT_NEAR(ik->IKDatas()[0].Value, 0.5f, 1e-4f);
  // One frame more than needed, so the end value has also passed through an IK pass before the
  // animator is asked.
  RunFrames(2);
  EXPECT_EQ(ik->IKDatas()[0].Value, 1.0f);
  EXPECT_EQ(ik->IKDatas()[1].Value, 1.0f);
  // The layer's IK pass hands the node and the weights to the animator.
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), hook->position());
  // Rotations are compared by angle, because rounding or an opposite sign can make two quaternions
  // of the same rotation differ in their components.
  EXPECT_LT(
      Engine::Quaternion::Angle(animator->GetIKRotation(AvatarIKGoal::RightHand), hook->rotation()),
      0.01f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

  // Enabling again with another node moves the same entries to it.
  Engine::Transform& other = world().CreateGameObject("other").transform();
  other.SetPosition({-1.0f, 0.0f, 0.0f});
  ik->EnableIK(0, AvatarIKGoal::RightHand, &other, 0.1f, Engine::Tweening::Ease::Linear);
  // Still two: an entry is found by its layer and goal, not by its node, so a second pair would
  // have both nodes pulling at one hand.
  EXPECT_EQ(ik->IKDatas().size(), 2u);
  RunFrames(1);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), other.position());

  ik->DisableIK(0, AvatarIKGoal::RightHand, 0.2f, Engine::Tweening::Ease::Linear);
  RunFrames(3);
  // The entries stay in the list at weight 0 after the blend out, which is why index 0 can still
  // be read.
  EXPECT_EQ(ik->IKDatas()[0].Value, 0.0f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.0f);
}

TEST_F(AnimatorIKTest, HintEntriesSetTheHintAndEntriesOfOtherLayersWaitForTheirPass) {
  AnimatorIK::IkData hint;
  hint.LayerIndex = 0;
  hint.AvatarIKHint = Engine::AvatarIKHint::RightElbow;
  hint.Transform = hook;
  hint.TypeIK = AnimatorIK::eTypeIK::Hint;
  // Set by hand with no blend running, so the same 0.4 must come out at the animator.
  hint.Value = 0.4f;
  ik->AddIkData(hint);
  AnimatorIK::IkData fever;
  fever.LayerIndex = kFever;  // the fever layer asks for no IK pass
  fever.AvatarIKGoal = AvatarIKGoal::LeftFoot;
  fever.Transform = hook;
  // The type is left at its default, which the checks below expect to drive the goal's position
  // weight. At full value the entry would show at once if layer 0's pass applied it.
  fever.Value = 1.0f;
  ik->AddIkData(fever);
  RunFrames(1);
  EXPECT_EQ(animator->GetIKHintPosition(Engine::AvatarIKHint::RightElbow), hook->position());
  EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(Engine::AvatarIKHint::RightElbow), 0.4f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);
  // Called directly in place of the pass this layer never gets, to show that the entry was waiting
  // and not lost.
  ik->OnAnimatorIK(kFever);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1.0f);

  // A node that went away leaves its limb alone instead of reaching for nothing.
  world().Destroy(&hook->gameObject());
  // Lets the destruction take effect before the weight is cleared. The animator may still hold 0.4
  // from earlier passes, so it is set to 0 by hand, and the next frame would bring 0.4 back if the
  // entry were still applied.
  RunFrames(1);
  animator->SetIKHintPositionWeight(Engine::AvatarIKHint::RightElbow, 0.0f);
  RunFrames(1);
  EXPECT_EQ(animator->GetIKHintPositionWeight(Engine::AvatarIKHint::RightElbow), 0.0f);
}

class EventSenderTest : public CharacterTests::CharacterWorldTest {};

TEST_F(EventSenderTest, ForwardsTheShotEventByName) {
  Engine::GameObject& body = world().CreateGameObject("body");
  auto& animator = body.AddComponent<Engine::Animator>();
  animator.SetController(CharacterTests::CharacterController());
  auto& sender = body.AddComponent<AnimatorEventSender>();
  std::vector<std::string> events;
  auto subscription = sender.EventListeners.Subscribe([&](std::string e) { events.push_back(e); });
  RunFrames(1);
  animator.SetTrigger("PistolDuelShoot");
  RunFrames(5);
  // Compares the whole list, so a clip event sent twice within the five frames fails as well.
  EXPECT_EQ(events, (std::vector<std::string>{"CreateBullet"}));
  // Goes round the animator to show that a name is passed on as it is, without a list of known
  // events.
  sender.AnimationEvent("Anything");
  EXPECT_EQ(events.back(), "Anything");
}

}  // namespace
