// The looping animators: every kind runs its property's course over its duration, starts where
// StartTime says, gets its tween id only when it has one, stops when disabled, and goes back to
// its recorded value on a game reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManagerBase.h"
#include "game/utilities/AnchorMover.h"
#include "game/utilities/Mover.h"
#include "game/utilities/Rotator.h"
#include "game/utilities/Scaler.h"
#include "game/utilities/TextBlinker.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::GameObject;
using ZandrelSDKSlim::AnimatorBase;

// One kind, animating one number from 0 to 10 (or 1 to 0 for the blinkers' red or alpha).
struct Kind {
  std::string name;
  std::function<AnimatorBase&(GameObject&)> add;
  std::function<float(GameObject&)> read;
  float from;
  float to;
};

std::vector<Kind> Kinds() {
  return {
      {"Mover",
       [](GameObject& o) -> AnimatorBase& {
         auto& a = o.AddComponent<ZandrelSDKSlim::Mover>();
         a.FinalPosition = {10.0f, 0.0f, 0.0f};
         return a;
       },
       [](GameObject& o) { return o.transform().position().x; }, 0.0f, 10.0f},
      {"Rotator",
       [](GameObject& o) -> AnimatorBase& {
         auto& a = o.AddComponent<ZandrelSDKSlim::Rotator>();
         a.IsLocal = true;
         a.FinalLocalRotation = {0.0f, 80.0f, 0.0f};
         return a;
       },
       [](GameObject& o) { return o.transform().localEulerAngles().y / 8.0f; }, 0.0f, 10.0f},
      {"Scaler",
       [](GameObject& o) -> AnimatorBase& {
         auto& a = o.AddComponent<ZandrelSDKSlim::Scaler>();
         a.FinalScale = {11.0f, 11.0f, 11.0f};
         return a;
       },
       [](GameObject& o) { return o.transform().localScale().x - 1.0f; }, 0.0f, 10.0f},
      {"AnchorMover",
       [](GameObject& o) -> AnimatorBase& {
         Engine::RectTransform::Ensure(o);
         auto& a = o.AddComponent<ZandrelSDKSlim::AnchorMover>();
         a.FinalPosition = {10.0f, 0.0f};
         return a;
       },
       [](GameObject& o) { return o.GetComponent<Engine::RectTransform>()->anchoredPosition().x; },
       0.0f, 10.0f},
      {"TextBlinker",
       [](GameObject& o) -> AnimatorBase& {
         o.AddComponent<Engine::Text>();
         auto& a = o.AddComponent<ZandrelSDKSlim::TextBlinker>();
         a.Initial = Engine::Color::white();
         a.Final = Engine::Color::black();
         return a;
       },
       [](GameObject& o) { return o.GetComponent<Engine::Text>()->color().r; }, 1.0f, 0.0f},
      // Colours of different alphas blink in alpha too.
      {"TextBlinker fading",
       [](GameObject& o) -> AnimatorBase& {
         o.AddComponent<Engine::Text>();
         auto& a = o.AddComponent<ZandrelSDKSlim::TextBlinker>();
         a.Initial = Engine::Color::white();
         a.Final = Engine::Color::white().WithAlpha(0.0f);
         return a;
       },
       [](GameObject& o) { return o.GetComponent<Engine::Text>()->color().a; }, 1.0f, 0.0f},
  };
}

class AnimatorTest : public GameTests::GameTestFixture {
 protected:
  // The kind on a new object, set up while the object is off (as the editor has it), then on.
  AnimatorBase& Make(const Kind& i_Kind, const std::function<void(AnimatorBase&)>& i_Setup) {
    GameObject& object = world().CreateGameObject(i_Kind.name);
    object.SetActive(false);
    AnimatorBase& animator = i_Kind.add(object);
    animator.Duration = 1.0f;
    animator.LoopCount = 1;
    animator.PlayOnEnable = true;
    if (i_Setup) i_Setup(animator);
    object.SetActive(true);
    return animator;
  }
};

TEST_F(AnimatorTest, EveryKindRunsItsCourseStopsWhenDisabledAndGoesBackOnReset) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    AnimatorBase& animator = Make(kind, nullptr);
    GameObject& object = animator.gameObject();
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_NEAR(kind.read(object), kind.from, 1e-3f);
    RunFrames(30);
    EXPECT_NEAR(kind.read(object), (kind.from + kind.to) / 2.0f, 0.2f) << "halfway after half";
    RunFrames(40);
    EXPECT_NEAR(kind.read(object), kind.to, 1e-3f) << "at the end after the duration";

    // A reset puts the recorded value back and, playing on enable, starts the course again.
    ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
    EXPECT_NEAR(kind.read(object), kind.from, 1e-3f);
    EXPECT_TRUE(animator.IsPlaying());
    RunFrames(30);
    const float stoppedAt = kind.read(object);
    object.SetActive(false);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FALSE(animator.Tween.IsActive());
    RunFrames(30);
    EXPECT_FLOAT_EQ(kind.read(object), stoppedAt) << "a disabled animator leaves it where it is";

    // Disabled, it no longer hears the reset.
    ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
    EXPECT_FLOAT_EQ(kind.read(object), stoppedAt);
    world().Destroy(&object);
    RunFrames(1);
  }
}

TEST_F(AnimatorTest, StartTimeAndIdShapeTheTween) {
  struct Case {
    float startTime;
    int id;
    float expectedShare;  // of the course at once
  };
  const Case cases[] = {{0.0f, AnimatorBase::k_NoId, 0.0f},
                        {1.0f, 42, 0.0f},
                        {0.5f, AnimatorBase::k_NoId, 0.5f},
                        {0.25f, 7, 0.25f}};
  const Kind mover = Kinds().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "StartTime " << c.startTime << ", Id " << c.id);
    AnimatorBase& animator = Make(mover, [&](AnimatorBase& a) {
      a.StartTime = c.startTime;
      a.Id = c.id;
    });
    EXPECT_NEAR(mover.read(animator.gameObject()), 10.0f * c.expectedShare, 1e-3f);
    ASSERT_TRUE(animator.Tween.IsActive());
    EXPECT_TRUE(animator.Tween.IsPlaying());
    if (c.id == AnimatorBase::k_NoId) {
      EXPECT_FALSE(animator.Tween.Id().has_value());
    } else {
      EXPECT_EQ(animator.Tween.Id(), c.id);
    }
    world().Destroy(&animator.gameObject());
    RunFrames(1);
  }
}

TEST_F(AnimatorTest, RelativeLoopingAndScaleStartSettingsAreApplied) {
  // Relative: the end is an offset from where the node stands.
  const Kind mover = Kinds().front();
  AnimatorBase& relative = Make(mover, [](AnimatorBase& a) {
    a.transform().SetPosition({5.0f, 0.0f, 0.0f});
    a.IsRelative = true;
  });
  RunFrames(70);
  EXPECT_NEAR(relative.transform().position().x, 15.0f, 1e-3f);

  // Endless yoyo: past one pass it is on its way back.
  AnimatorBase& yoyo = Make(mover, [](AnimatorBase& a) {
    a.LoopCount = -1;
    a.LoopType = Engine::Tweening::LoopType::Yoyo;
  });
  RunFrames(90);
  EXPECT_NEAR(yoyo.transform().position().x, 5.0f, 0.2f);
  EXPECT_TRUE(yoyo.Tween.IsPlaying());

  // A scaler that grows from a set size each time; a reset brings back the size it was made with.
  GameObject& object = world().CreateGameObject("Pop");
  object.SetActive(false);
  object.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  auto& scaler = object.AddComponent<ZandrelSDKSlim::Scaler>();
  scaler.SetInitialScaleStart = true;
  scaler.InitialScale = Engine::Vector3::zero();
  scaler.FinalScale = Engine::Vector3::one();
  scaler.LoopCount = 1;
  object.SetActive(true);
  scaler.StartAnimation();
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f);
  RunFrames(30);
  EXPECT_NEAR(object.transform().localScale().x, 0.5f, 0.02f);
  scaler.ResetValues();
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.0f);
  EXPECT_FALSE(scaler.IsPlaying());
}

TEST_F(AnimatorTest, StartingKillsTheOtherTweensOfTheNodeAndAKindWithoutItsTargetDoesNothing) {
  const Kind mover = Kinds().front();
  AnimatorBase& animator = Make(mover, [](AnimatorBase& a) { a.PlayOnEnable = false; });
  Engine::Tweening::Tween other =
      Engine::Tweening::ScaleTo(animator.transform(), Engine::Vector3::zero(), 1.0f);
  animator.StartAnimation();
  EXPECT_FALSE(other.IsActive());
  EXPECT_TRUE(animator.Tween.IsActive());

  // A blinker with no caption and an anchor mover with no rectangle: nothing to animate.
  GameObject& bare = world().CreateGameObject("Bare");
  auto& blinker = bare.AddComponent<ZandrelSDKSlim::TextBlinker>();
  auto& anchor = bare.AddComponent<ZandrelSDKSlim::AnchorMover>();
  blinker.StartAnimation();
  anchor.StartAnimation();
  EXPECT_FALSE(blinker.Tween.IsActive());
  EXPECT_FALSE(anchor.Tween.IsActive());
  anchor.ResetValues();
  RunFrames(2);
}

}  // namespace
