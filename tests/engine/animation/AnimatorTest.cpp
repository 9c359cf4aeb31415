// Animator playback: transitions on every condition kind, triggers, layers, clip events across
// long frames, states left early, cross-fades, IK values and rebinding.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Engine::AnimationEvent;
using Engine::Animator;
using Engine::AvatarIKGoal;
using Engine::AvatarIKHint;
using Engine::Vector3;
using Engine::World;

// Records what the animator tells the components on its object.
class Recorder final : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  // Copies in the order they were raised, so tests can check the order as well as the number.
  std::vector<AnimationEvent> events;
  // One entry for each IK call: the size counts the passes, the values tell which layers had one.
  std::vector<int> ikLayers;
  // Optional hook that lets a test change the animator from inside its IK pass; while empty, the
  // call is only recorded.
  std::function<void(Recorder&, int)> onIK;

  // Reduces the events to their names so that a whole sequence can be compared in one expectation.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const AnimationEvent& e : events) out.push_back(e.name);
    return out;
  }

  void OnAnimationEvent(const AnimationEvent& e) override { events.push_back(e); }
  void OnAnimatorIK(int layer) override {
    // Recorded before the hook runs, so the entry is there whatever the hook does.
    ikLayers.push_back(layer);
    if (onIK) onIK(*this, layer);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Messages of every level are kept, since tests look for reports in the log. The sink captures
    // the fixture, so TearDown has to remove it before the fixture's members are destroyed.
    Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { log.emplace_back(m); });
  }
  void TearDown() override { Engine::Log::ResetForTests(); }

  // Builds the hero in the fixture's world with a recorder next to the animator, because the
  // animator calls receivers on its own object. Each call points `recorder` at the newest one.
  // Tests that build a local world bypass this and leave `recorder` null.
  Animator& Make(const std::string& json) {
    Engine::GameObject& go = world.CreateGameObject("hero");
    recorder = &go.AddComponent<Recorder>();
    Animator& animator = go.AddComponent<Animator>();
    animator.SetController(Engine::ParseAnimatorController(json, "test.json"));
    return animator;
  }

  // Declared before the log and so destroyed after it; this is fine because TearDown has already
  // taken the sink away by then.
  World world;
  // Null until Make runs. The world owns the component, so the pointer is no longer valid once the
  // component is destroyed.
  Recorder* recorder = nullptr;
  std::vector<std::string> log;
};

// Idle (1 s loop) with one transition to Target carrying `transition`'s extra fields.
std::string TwoStates(const std::string& transition, const std::string& idleExtra = "") {
  // The transition text follows "duration": 0 and the idle text follows "loop": true, so both must
  // start with a comma when not empty. With a duration of 0 there is no blend, so a transition
  // that fires shows at once as the current state being Target.
  return R"({
    "parameters": [ {"name": "T", "type": "trigger"}, {"name": "B", "type": "bool"},
                    {"name": "I", "type": "int"}, {"name": "F", "type": "float"} ],
    "layers": [ { "name": "Base", "states": [
      { "name": "Idle", "length": 1.0, "loop": true )" +
         idleExtra + R"(,
        "transitions": [ { "to": "Target", "duration": 0 )" +
         transition + R"( } ] },
      { "name": "Target", "length": 1.0, "loop": true } ] } ] })";
}

// Each case loads a fresh controller, sets at most a parameter, plays for the given time and
// checks whether Idle was left.
TEST_F(AnimatorTest, TransitionsFireOnTheirConditionsAndNotOtherwise) {
  struct Case {
    const char* condition;  // the transition's JSON fields
    std::function<void(Animator&)> set;
    float seconds;  // played before looking
    bool moves;
  };
  const Case cases[] = {
      {R"(, "conditions": [{"parameter": "T", "mode": "if"}])",
       [](Animator& a) { a.SetTrigger("T"); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "T", "mode": "if"}])", [](Animator&) {}, 0.1f, false},
      {R"(, "conditions": [{"parameter": "B", "mode": "if"}])",
       [](Animator& a) { a.SetBool("B", true); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "B", "mode": "if"}])",
       [](Animator& a) { a.SetBool("B", false); }, 0.1f, false},
      {R"(, "conditions": [{"parameter": "B", "mode": "ifNot"}])", [](Animator&) {}, 0.1f, true},
      {R"(, "conditions": [{"parameter": "I", "mode": "equals", "threshold": 2}])",
       [](Animator& a) { a.SetInteger("I", 2); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "I", "mode": "equals", "threshold": 2}])",
       [](Animator& a) { a.SetInteger("I", 3); }, 0.1f, false},
      {R"(, "conditions": [{"parameter": "I", "mode": "notEqual", "threshold": 2}])",
       [](Animator& a) { a.SetInteger("I", 2); }, 0.1f, false},
      {R"(, "conditions": [{"parameter": "I", "mode": "greater", "threshold": 2}])",
       [](Animator& a) { a.SetInteger("I", 3); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "I", "mode": "greater", "threshold": 2}])",
       [](Animator& a) { a.SetInteger("I", 2); }, 0.1f, false},
      {R"(, "conditions": [{"parameter": "I", "mode": "less", "threshold": 2}])",
       [](Animator& a) { a.SetInteger("I", 1); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "F", "mode": "greater", "threshold": 0.5}])",
       [](Animator& a) { a.SetFloat("F", 0.6f); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "F", "mode": "greater", "threshold": 0.5}])",
       [](Animator& a) { a.SetFloat("F", 0.5f); }, 0.1f, false},
      {R"(, "conditions": [{"parameter": "F", "mode": "less", "threshold": 0.5}])",
       [](Animator& a) { a.SetFloat("F", 0.4f); }, 0.1f, true},
      {R"(, "conditions": [{"parameter": "B", "mode": "if"}, {"parameter": "I", "mode": "equals", "threshold": 1}])",
       [](Animator& a) { a.SetBool("B", true); }, 0.1f, false},
      {R"(, "exitTime": 0.5)", [](Animator&) {}, 0.4f, false},
      {R"(, "exitTime": 0.5)", [](Animator&) {}, 0.6f, true},
      {R"(, "exitTime": 0.5, "conditions": [{"parameter": "B", "mode": "if"}])", [](Animator&) {},
       0.6f, false},
      {R"(, "exitTime": 0.5, "conditions": [{"parameter": "B", "mode": "if"}])",
       [](Animator& a) { a.SetBool("B", true); }, 0.6f, true},
  };
  for (const Case& c : cases) {
    // A world per case keeps parameters and play position from carrying over into the next one.
    World local;
    Engine::GameObject& go = local.CreateGameObject("hero");
    Animator& a = go.AddComponent<Animator>();
    a.SetController(Engine::ParseAnimatorController(TwoStates(c.condition), "test.json"));
    // Parameters are declared by the controller, so they can only be set once it is in place.
    c.set(a);
    a.Advance(c.seconds);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("Target"), c.moves) << c.condition;
  }
}

// An animator that has played on quietly for a while notices a change between two frames (or one
// a receiver made during the last frame's IK pass) at the next frame.
TEST_F(AnimatorTest, AChangeAfterQuietFramesFiresAtTheNextFrame) {
  // Idle has one transition for each of the bool, int and float parameters, and the trigger acts
  // through AnyState, so every kind of change has its own way to Target. The IK pass is switched
  // on so that a receiver gets its call.
  const std::string json = R"({
    "parameters": [ {"name": "T", "type": "trigger"}, {"name": "B", "type": "bool"},
                    {"name": "I", "type": "int"}, {"name": "F", "type": "float"} ],
    "layers": [ { "name": "Base", "ikPass": true, "states": [
      { "name": "Idle", "length": 1.0, "loop": true, "transitions": [
        { "to": "Target", "duration": 0, "conditions": [{"parameter": "B", "mode": "if"}] },
        { "to": "Target", "duration": 0, "conditions": [{"parameter": "I", "mode": "equals", "threshold": 2}] },
        { "to": "Target", "duration": 0, "conditions": [{"parameter": "F", "mode": "greater", "threshold": 0.5}] }
      ] },
      { "name": "Target", "length": 1.0, "loop": true } ],
      "anyState": [ { "to": "Target", "duration": 0, "conditions": [{"parameter": "T", "mode": "if"}],
                      "canTransitionToSelf": false } ] } ] })";
  struct Case {
    const char* change;
    std::function<void(Animator&)> between;  // between two frames
    std::function<void(Animator&)> inIK;     // during the IK pass of the frame before
    bool moves;
  };
  const Case cases[] = {
      {"trigger", [](Animator& a) { a.SetTrigger("T"); }, nullptr, true},
      {"bool", [](Animator& a) { a.SetBool("B", true); }, nullptr, true},
      {"int", [](Animator& a) { a.SetInteger("I", 2); }, nullptr, true},
      {"float", [](Animator& a) { a.SetFloat("F", 0.75f); }, nullptr, true},
      {"another int", [](Animator& a) { a.SetInteger("I", 3); }, nullptr, false},
      {"trigger set and reset",
       [](Animator& a) {
         a.SetTrigger("T");
         a.ResetTrigger("T");
       },
       nullptr, false},
      {"bool set by a receiver", nullptr, [](Animator& a) { a.SetBool("B", true); }, true},
  };
  for (const Case& c : cases) {
    World local;
    Engine::GameObject& go = local.CreateGameObject("hero");
    Recorder& receiver = go.AddComponent<Recorder>();
    Animator& a = go.AddComponent<Animator>();
    a.SetController(Engine::ParseAnimatorController(json, "test.json"));
    // Five frames with no parameter touched let the animator settle; the 0.1 s they take is well
    // inside Idle's loop.
    for (int frame = 0; frame < 5; ++frame) a.Advance(0.02f);
    // Installed only after the quiet frames, so the change falls in the last frame before the
    // check.
    if (c.inIK) receiver.onIK = [&](Recorder&, int) { c.inIK(a); };
    a.Advance(0.02f);
    // The hook is removed after its single frame, so a move in the next frame must come from the
    // value it left behind and not from a second call.
    receiver.onIK = nullptr;
    // A change made in the IK pass must not act within that same frame, and for the other cases
    // nothing has changed yet.
    ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << c.change;
    if (c.between) c.between(a);
    a.Advance(0.02f);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("Target"), c.moves) << c.change;
  }
}

// A state reached without any parameter changing (at an exit time, or by Play) still has its own
// transitions looked at.
TEST_F(AnimatorTest, AStateEnteredWithoutAParameterChangeChecksItsTransitions) {
  // B defaults to false, so Passing's "ifNot" condition holds from the beginning and no parameter
  // is ever set in this test. Only entering Passing can lead on to Target.
  const std::string json = R"({
    "parameters": [ {"name": "B", "type": "bool"} ],
    "layers": [ { "name": "Base", "states": [
      { "name": "Idle", "length": 1.0, "loop": true,
        "transitions": [ { "to": "Passing", "duration": 0, "exitTime": 0.5 } ] },
      { "name": "Passing", "length": 1.0, "loop": true,
        "transitions": [ { "to": "Target", "duration": 0, "conditions": [{"parameter": "B", "mode": "ifNot"}] } ] },
      { "name": "Target", "length": 1.0, "loop": true } ] } ] })";
  Animator& a = Make(json);
  // 20 frames of 0.02 s make 0.4 s, short of the exit time at 0.5.
  for (int frame = 0; frame < 20; ++frame) a.Advance(0.02f);
  ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Another 0.2 s takes Idle across 0.5 into Passing, and Passing must already have moved on to
  // Target.
  for (int frame = 0; frame < 10; ++frame) a.Advance(0.02f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Target")) << "left Passing at once";

  // Now Passing is entered through Play instead of an exit time. The one frame spent in Idle is
  // far too short to reach Idle's own exit.
  a.Play("Idle");
  a.Advance(0.02f);
  a.Play("Passing");
  a.Advance(0.02f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Target"));
}

// In a looping state an exit time below 1 comes round again in each loop, here at 0.25, 1.25 and
// so on, and the conditions count at those crossings. B turning true at 0.5 therefore has to wait
// until 1.25.
TEST_F(AnimatorTest, ExitTimeRecursEveryLoopAndTheStateLeavesAtTheCrossing) {
  Animator& a =
      Make(TwoStates(R"(, "exitTime": 0.25, "conditions": [{"parameter": "B", "mode": "if"}])"));
  a.Advance(0.5f);  // passes 0.25 while B is false: stays
  a.SetBool("B", true);
  a.Advance(0.5f);  // 1.0: not yet at 1.25
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a.Advance(0.5f);  // crosses 1.25: leaves there and plays Target for the remaining 0.25 s
  ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Target"));
  // The three frames add up to 1.5 s; 1.5 - 1.25 leaves 0.25 s, a quarter of Target's 1 s clip.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

// The AnyState transition may lead from Shoot to Shoot, since canTransitionToSelf defaults to
// true. That makes a second trigger restart the state, and it is why a trigger must be used up
// when its transition starts.
TEST_F(AnimatorTest, ATriggerIsConsumedOnceAndWaitsWhileATransitionBlends) {
  Animator& a = Make(R"({
    "parameters": [ {"name": "Shoot", "type": "trigger"} ],
    "layers": [ { "name": "Base", "states": [
      { "name": "Idle", "length": 1.0, "loop": true },
      { "name": "Shoot", "length": 1.0, "loop": true } ],
      "anyState": [ { "to": "Shoot", "duration": 0.2,
                      "conditions": [{"parameter": "Shoot", "mode": "if"}] } ] } ] })");
  a.SetTrigger("Shoot");
  a.Advance(0.1f);
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Shoot"));
  // 0.1 s of the 0.2 s blend has passed.
  EXPECT_NEAR(a.GetTransitionProgress(0), 0.5f, 1e-5f);
  // The trigger is used up when the transition begins, not when the blend ends; otherwise setting
  // it again mid-blend could not be told from the first time.
  EXPECT_FALSE(a.IsTriggerSet("Shoot"));
  // Set again mid-blend: it waits, then restarts the state once the blend is over.
  a.SetTrigger("Shoot");
  // This completes the 0.2 s blend. The waiting trigger does not start another transition within
  // the same frame.
  a.Advance(0.1f);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.IsTriggerSet("Shoot"));
  // The waiting trigger fires here, blending Shoot into a new run of itself, half done after 0.1
  // s.
  a.Advance(0.1f);
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_FALSE(a.IsTriggerSet("Shoot"));
  a.Advance(0.1f);
  // No trigger left: Shoot plays on instead of restarting every frame.
  a.Advance(0.5f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
  // The second run of Shoot has played 0.1 + 0.1 s during its blend and 0.5 s after it, 0.7 of its
  // 1 s clip. A further restart would have set this back.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
  // Resetting a trigger that has already been used up leaves it unset.
  a.ResetTrigger("Shoot");
  EXPECT_FALSE(a.IsTriggerSet("Shoot"));
}

// A 1 s clip with an event at 0.5 s.
std::string EventClip(bool loop) {
  // The first literal is wrapped in std::string because two character pointers cannot be joined
  // with +. The event carries a string, an int and a float so that the test can check each kind of
  // payload.
  return std::string(R"({ "layers": [ { "name": "Base", "states": [
      { "name": "Clip", "length": 1.0, "loop": )") +
         (loop ? "true" : "false") +
         R"(, "events": [ { "time": 0.5, "name": "Hit", "string": "s", "int": 7, "float": 1.5 } ] } ] } ] })";
}

// The number of events depends on the clip time crossed, not on how many frames it took to cross
// it.
TEST_F(AnimatorTest, EventsFireOncePerLoopWhateverTheFrameLength) {
  struct Case {
    const char* what;
    bool loop;
    std::vector<float> frames;
    size_t expected;
  };
  // Twenty frames of 0.1 s reach 2.0 and cross 0.5 and 1.5; a single frame of 3.2 s crosses 0.5,
  // 1.5 and 2.5. Both end well away from an event time, so rounding cannot change the count. A
  // frame that ends exactly on 0.5 and the one starting there must raise the event once between
  // them. Without looping the clip passes 0.5 only once, however long it is played.
  const Case cases[] = {
      {"small frames over two loops", true, std::vector<float>(20, 0.1f), 2},
      {"one frame jumping over the event", true, {0.9f}, 1},
      {"a frame ending exactly on the event time, then the next", true, {0.5f, 0.5f}, 1},
      {"one frame over three loops", true, {3.2f}, 3},
      {"frame of zero", true, {0.0f, 0.0f}, 0},
      {"non-looping clip played long", false, std::vector<float>(30, 0.1f), 1},
      {"non-looping clip in one huge frame", false, {10.0f}, 1},
  };
  for (const Case& c : cases) {
    World local;
    Engine::GameObject& go = local.CreateGameObject("hero");
    auto& rec = go.AddComponent<Recorder>();
    Animator& a = go.AddComponent<Animator>();
    a.SetController(Engine::ParseAnimatorController(EventClip(c.loop), "test.json"));
    for (float dt : c.frames) a.Advance(dt);
    EXPECT_EQ(rec.events.size(), c.expected) << c.what;
  }
  // The cases above only count events; this one checks what a single event carries.
  Animator& a = Make(EventClip(true));
  a.Advance(0.6f);
  ASSERT_EQ(recorder->events.size(), 1u);
  const AnimationEvent& e = recorder->events[0];
  EXPECT_EQ(e.name, "Hit");
  EXPECT_EQ(e.stringParameter, "s");
  EXPECT_EQ(e.intParameter, 7);
  EXPECT_EQ(e.floatParameter, 1.5f);
  EXPECT_EQ(e.stateName, "Clip");
  // The event reports its own place in the clip, 0.5, not the 0.6 the animator has reached.
  EXPECT_EQ(e.time, 0.5f);
}

// Covers both ways of leaving a state early: a cut at an exit time within one frame, and a blend
// during which the old state would have passed its event.
TEST_F(AnimatorTest, AStateLeftBeforeItsEventRaisesNothingAndEventsComeInCrossingOrder) {
  Animator& a = Make(R"({
    "parameters": [ {"name": "Go", "type": "trigger"} ],
    "layers": [ { "name": "Base", "states": [
      { "name": "A", "length": 1.0, "loop": false,
        "events": [ {"time": 0.3, "name": "A early"}, {"time": 0.7, "name": "A late"} ],
        "transitions": [ { "to": "B", "exitTime": 0.5, "duration": 0 },
                         { "to": "C", "duration": 0.4, "conditions": [{"parameter": "Go", "mode": "if"}] } ] },
      { "name": "B", "length": 1.0, "loop": true,
        "events": [ {"time": 0.1, "name": "B start"}, {"time": 0.8, "name": "B end"} ],
        "transitions": [ { "to": "C", "duration": 0.4, "conditions": [{"parameter": "Go", "mode": "if"}] } ] },
      { "name": "C", "length": 1.0, "loop": true, "events": [ {"time": 0.2, "name": "C"} ] } ] } ] })");
  // One long frame: A plays to its exit time (0.5), B takes the remaining 0.5 s.
  a.Advance(1.0f);
  // A raises its event at 0.3 and leaves at 0.5, before the one at 0.7. B then plays from 0 to
  // 0.5, which crosses 0.1 but not 0.8.
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"A early", "B start"}));
  // Leaving B while it blends into C: B's event at 0.8 is not raised, C's at 0.2 is.
  recorder->events.clear();
  // B stands at 0.5 here, so another 0.4 s would carry it to 0.9, past its event at 0.8. C starts
  // at 0 and reaches 0.4, past its event at 0.2.
  a.SetTrigger("Go");
  a.Advance(0.4f);
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"C"}));
}

// Both layers have an event at 0.5 in a 1 s loop, so each second played would raise one from each;
// only the weight decides whether the second layer's is heard.
TEST_F(AnimatorTest, LayersHaveNamesWeightsAndSilentEventsAtWeightZero) {
  Animator& a = Make(R"({ "layers": [
      { "name": "Base", "states": [ { "name": "Idle", "length": 1.0, "loop": true,
                                      "events": [ {"time": 0.5, "name": "base"} ] } ] },
      { "name": "Fever", "weight": 0, "states": [ { "name": "Glow", "length": 1.0, "loop": true,
                                                     "events": [ {"time": 0.5, "name": "fever"} ] } ] } ] })");
  EXPECT_EQ(a.layerCount(), 2);
  EXPECT_EQ(a.GetLayerIndex("Fever"), 1);
  // An unknown layer name gives -1 and not an error, so a caller has to check before using the
  // result as an index.
  EXPECT_EQ(a.GetLayerIndex("Missing"), -1);
  EXPECT_EQ(a.GetLayerName(1), "Fever");
  EXPECT_EQ(a.GetLayerWeight(1), 0.0f);
  a.Advance(1.0f);
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"base"}));

  a.SetLayerWeight(1, 0.7f);
  EXPECT_EQ(a.GetLayerWeight(1), 0.7f);
  // Weights above 1 are clamped to 1.
  a.SetLayerWeight(1, 3.0f);
  EXPECT_EQ(a.GetLayerWeight(1), 1.0f);
  a.SetLayerWeight(0, 0.2f);
  EXPECT_EQ(a.GetLayerWeight(0), 1.0f) << "the base layer always weighs 1";
  // Cleared so that the list below holds only the second that follows the weight change.
  recorder->events.clear();
  a.Advance(1.0f);
  // Within a frame the base layer's event comes before that of the layer above it.
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"base", "fever"}));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(1).IsName("Glow"));
}

TEST_F(AnimatorTest, PlayAndCrossFadeMoveToAStateDirectly) {
  // The exit time of 0.9 keeps Idle's own transition out of the way: from here on Idle plays 0.4 s
  // during the first fade and 0.25 s during the second, 0.65 in all.
  Animator& a = Make(TwoStates(R"(, "exitTime": 0.9)"));
  // With -1 in place of a layer the state is still found on layer 0. The last argument is a start
  // time in clip lengths, and both take effect at once, without an Advance.
  a.Play("Target", -1, 0.5f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Target"));
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
  // Here the duration is in seconds, so 0.2 s is half of the 0.4 s fade. Target stays the current
  // state, with Idle as the next, until the fade is over.
  a.CrossFadeInFixedTime("Idle", 0.4f);
  a.Advance(0.2f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Target"));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_NEAR(a.GetTransitionProgress(0), 0.5f, 1e-5f);
  a.Advance(0.2f);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // CrossFade measures the duration in lengths of the current state (1 s here).
  a.CrossFade("Target", 0.5f);
  // Half of Idle's 1 s length makes a 0.5 s fade, and 0.25 s is the middle of it.
  a.Advance(0.25f);
  EXPECT_NEAR(a.GetTransitionProgress(0), 0.5f, 1e-5f);
  // An unknown state is reported and changes nothing.
  a.Play("Nowhere");
  // The fade to Target is still running, which shows that the failed Play did not interrupt it.
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_NE(log.back().find("no state named 'Nowhere'"), std::string::npos);
}

// Layer 0 has the IK pass and full weight, layer 1 has no pass, and layer 2 has the pass with
// weight 0.
TEST_F(AnimatorTest, TheIKPassRunsForIKLayersAndItsValuesReadBack) {
  Animator& a = Make(R"({ "layers": [
      { "name": "Base", "ikPass": true, "states": [ { "name": "Idle" } ] },
      { "name": "Plain", "states": [ { "name": "Idle" } ] },
      { "name": "Hands", "ikPass": true, "weight": 0, "states": [ { "name": "Idle" } ] } ] })");
  const Engine::Quaternion grip = Engine::Quaternion::Euler(0, 90, 0);
  recorder->onIK = [&](Recorder&, int layer) {
    // The hook is called for layer 2 as well. Writing only on layer 0 means that the values read
    // back below must also outlast the later pass.
    if (layer != 0) return;
    a.SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
    a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.75f);
    a.SetIKRotation(AvatarIKGoal::RightFoot, grip);
    // Out of range on purpose, to show the clamp to 1.
    a.SetIKRotationWeight(AvatarIKGoal::RightFoot, 2.0f);
    a.SetIKHintPosition(AvatarIKHint::LeftElbow, {0, 1, 0});
    a.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 0.5f);
    a.SetLookAtPosition({0, 1.7f, 5});
    a.SetLookAtWeight(0.9f, 0.1f);
  };
  // Runs a whole world frame in place of a direct Advance, so this also checks that the world
  // drives the IK pass.
  world.RunFrames(1);
  // Layer 2 gets its call although it weighs 0: a layer's weight silences its events but not its
  // IK pass.
  EXPECT_EQ(recorder->ikLayers, (std::vector<int>{0, 2}));
  EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.75f);
  // A goal that was never set has weight 0, so it has no influence.
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  // A quaternion and its negative describe the same rotation, so the two are compared as rotations
  // and not number by number.
  EXPECT_TRUE(Engine::Quaternion::SameRotation(a.GetIKRotation(AvatarIKGoal::RightFoot), grip));
  EXPECT_EQ(a.GetIKRotationWeight(AvatarIKGoal::RightFoot), 1.0f) << "weights are clamped";
  EXPECT_EQ(a.GetIKHintPosition(AvatarIKHint::LeftElbow), Vector3(0, 1, 0));
  EXPECT_EQ(a.GetIKHintPositionWeight(AvatarIKHint::LeftElbow), 0.5f);
  EXPECT_EQ(a.GetLookAtPosition(), Vector3(0, 1.7f, 5));
  EXPECT_EQ(a.GetLookAtWeight(), 0.9f);
  EXPECT_EQ(a.GetLookAtBodyWeight(), 0.1f);
  // SetLookAtWeight was given only the overall and the body weight; the head weight then defaults
  // to 1.
  EXPECT_EQ(a.GetLookAtHeadWeight(), 1.0f);
}

// The receivers are remembered between frames; one added or removed later must still be seen.
TEST_F(AnimatorTest, ReceiversAddedOrRemovedAfterTheFirstFramesAreCalledAccordingly) {
  // The returned animator is not needed, because the world's frames advance it and the recorder
  // does the counting.
  Make(R"({ "layers": [ { "name": "Base", "ikPass": true, "states": [ { "name": "Idle" } ] } ] })");
  world.RunFrames(2);
  // A second receiver on the same object, added when the animator has already run two frames with
  // the first alone.
  Recorder& late = recorder->gameObject().AddComponent<Recorder>();
  world.RunFrames(1);
  // Two frames before and one after the addition make three calls; the newcomer must not have
  // displaced the first recorder.
  EXPECT_EQ(recorder->ikLayers.size(), 3u);
  EXPECT_EQ(late.ikLayers.size(), 1u) << "a receiver added after the first frames was missed";

  world.Destroy(recorder);
  world.RunFrames(1);  // the recorder goes at the end of this frame, after its last IK pass
  world.RunFrames(2);
  // One call before the removal, one in the frame that removes the recorder and two after it. The
  // count is read from `late` because `recorder` now points to a destroyed component.
  EXPECT_EQ(late.ikLayers.size(), 4u);
}

// The exit time of 5 lies far beyond the half second played, so both animators stay in Idle and
// its normalized time works as a clock.
TEST_F(AnimatorTest, TheWorldAdvancesAnimatorsByScaledOrUnscaledTime) {
  Animator& scaled = Make(TwoStates(R"(, "exitTime": 5)"));
  Engine::GameObject& other = world.CreateGameObject("menu");
  Animator& unscaled = other.AddComponent<Animator>();
  unscaled.SetController(
      Engine::ParseAnimatorController(TwoStates(R"(, "exitTime": 5)"), "t.json"));
  unscaled.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  scaled.SetSpeed(2.0f);
  world.Step(0.25f);
  // A quarter second at speed 2 makes 0.5; the other animator runs at its normal speed and reaches
  // 0.25.
  EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
  // With the time scale at 0 the scaled animator stands still at 0.5, while the unscaled one adds
  // another 0.25 and catches up.
  Engine::Time::SetTimeScale(0.0f);
  world.Step(0.25f);
  EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

// Switching the object off and on again puts parameters and states back to their defaults, unless
// the animator is told to keep them.
TEST_F(AnimatorTest, ReEnablingRebindsUnlessTheStateIsKept) {
  for (bool keep : {false, true}) {
    World local;
    Engine::GameObject& go = local.CreateGameObject("hero");
    Animator& a = go.AddComponent<Animator>();
    a.SetController(Engine::ParseAnimatorController(
        TwoStates(R"(, "conditions": [{"parameter": "B", "mode": "if"}])"), "t.json"));
    a.SetKeepAnimatorStateOnDisable(keep);
    // B takes the animator to Target in the next call, so both the parameter and the state differ
    // from their defaults before the object is switched off.
    a.SetBool("B", true);
    a.Advance(0.1f);
    go.SetActive(false);
    go.SetActive(true);
    // `keep` is itself the expected value: when not kept, B is false again and the state is Idle.
    // Nothing is advanced in between, so the reset must have happened by the time the object is
    // active again.
    EXPECT_EQ(a.GetBool("B"), keep);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("Target"), keep);
  }
}

// A wrong name or type must not stop the game: the call logs a message and leaves the animator as
// it was.
TEST_F(AnimatorTest, MissingOrMistypedParametersAreReportedAndIgnored) {
  Animator& a = Make(TwoStates(R"(, "conditions": [{"parameter": "T", "mode": "if"}])"));
  a.SetTrigger("ClimbJump");
  EXPECT_NE(log.back().find("no parameter named 'ClimbJump'"), std::string::npos);
  // T exists but is a trigger. The message names its real type, and the call must not set it, or
  // the transition out of Idle would fire in the next Advance.
  a.SetBool("T", true);
  EXPECT_NE(log.back().find("'T' is a trigger parameter"), std::string::npos);
  a.Advance(0.1f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(a.HasParameter("ClimbJump"));
  // Reading an unknown parameter gives 0.
  EXPECT_EQ(a.GetInteger("Nope"), 0);
}

}  // namespace
