// Muscle changes on a puppet: at once or tweened over their time, a new change of a muscle
// replacing the running one, and Clear leaving every muscle where it is.
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "game/characters/MuscleAnimationDatas.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace {

using Engine::MuscleGroup;
using ZR::Game::Characters::MuscleAnimationDatas;
using ZR::Game::Characters::MuscleTarget;

// Each test gives a three-muscle puppet to one MuscleAnimationDatas and reads the muscles' props
// back after a counted number of 0.1 s frames. The tween manager belongs to the same world, so
// RunFrames is what carries a timed change forward. ByGroup sends hips and arms to different
// values, which lets a test tell one muscle's change from another's.
class MuscleAnimationTest : public CharacterTests::CharacterWorldTest {
 protected:
  void SetUp() override {
    CharacterWorldTest::SetUp();
    // The order fixes the indices used below: 0 is the hips, 1 and 2 are the arms, which share one
    // group and so one target.
    puppet = &MakePuppet({MuscleGroup::Hips, MuscleGroup::Arm, MuscleGroup::Arm});
  }

  // Hips go limp, arms stay strong.
  static MuscleTarget ByGroup(MuscleGroup group) {
    return group == MuscleGroup::Hips ? MuscleTarget{0.0f, 0.2f, 0.5f}
                                      : MuscleTarget{0.6f, 1.0f, 0.1f};
  }
  Engine::Tweening::TweenManager& tweens() { return Engine::Tweening::TweenSystem::Of(world()); }
  const Engine::MuscleProps& props(int i) { return puppet->GetMuscle(i).props; }

  Engine::Puppet* puppet = nullptr;
  MuscleAnimationDatas datas;
};

TEST_F(MuscleAnimationTest, WithoutTimeEveryMuscleTakesItsGroupsValuesAtOnce) {
  datas.SetAll(*puppet, ByGroup, 0.0f, tweens());
  EXPECT_EQ(props(0).pinWeight, 0.0f);
  EXPECT_EQ(props(0).muscleWeight, 0.2f);
  EXPECT_EQ(props(0).muscleDamper, 0.5f);
  for (int arm : {1, 2}) {
    EXPECT_EQ(props(arm).pinWeight, 0.6f);
    EXPECT_EQ(props(arm).muscleWeight, 1.0f);
    EXPECT_EQ(props(arm).muscleDamper, 0.1f);
  }
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(MuscleAnimationTest, WithATimeEachValueTravelsFromWhereItIsAndArrivesOnTime) {
  datas.SetAll(*puppet, ByGroup, 1.0f, tweens());
  EXPECT_EQ(props(0).pinWeight, 1.0f) << "nothing moves before the first frame";
  // Five frames are 0.5 s of the 1 s change, so the values must lie strictly between start and
  // target, whatever the easing.
  RunFrames(5);
  EXPECT_GT(props(0).pinWeight, 0.0f);
  EXPECT_LT(props(0).pinWeight, 1.0f);
  EXPECT_GT(props(0).muscleDamper, 0.5f) << "from the puppet's 1 down to 0.5";
  EXPECT_LT(props(0).muscleDamper, 1.0f);
  // Eleven frames in all make 1.1 s, one frame past the end, so rounding in the summed frame times
  // cannot leave the change unfinished.
  RunFrames(6);
  EXPECT_FLOAT_EQ(props(0).pinWeight, 0.0f);
  EXPECT_FLOAT_EQ(props(0).muscleWeight, 0.2f);
  EXPECT_FLOAT_EQ(props(0).muscleDamper, 0.5f);
  EXPECT_FLOAT_EQ(props(2).pinWeight, 0.6f);
  EXPECT_EQ(datas.Muscles().size(), 3u) << "one slot per muscle";
}

TEST_F(MuscleAnimationTest, ANewChangeOfAMuscleStopsTheRunningOne) {
  datas.SetAll(*puppet, ByGroup, 2.0f, tweens());
  RunFrames(3);
  datas.Set(*puppet, 0, {0.9f, 0.9f, 0.9f}, 0.0f, tweens());
  // By now 3.3 s have passed, beyond the slow change's 2 s: the arms have arrived, and a hips
  // tween still running would have overwritten 0.9.
  RunFrames(30);
  EXPECT_EQ(props(0).pinWeight, 0.9f) << "the slow change would have brought it to 0";
  EXPECT_EQ(props(0).muscleDamper, 0.9f);
  EXPECT_FLOAT_EQ(props(1).pinWeight, 0.6f) << "other muscles keep their own change";
  EXPECT_EQ(datas.Muscles().size(), 3u) << "the slot is reused, not appended";
}

TEST_F(MuscleAnimationTest, ClearLeavesEveryMuscleWhereItIs) {
  datas.SetAll(*puppet, ByGroup, 1.0f, tweens());
  RunFrames(4);
  const float pin = props(0).pinWeight;
  datas.Clear();
  RunFrames(20);
  EXPECT_EQ(props(0).pinWeight, pin);
  EXPECT_GT(pin, 0.0f);
}

TEST_F(MuscleAnimationTest, APuppetDestroyedMidChangeEndsItQuietly) {
  datas.SetAll(*puppet, ByGroup, 1.0f, tweens());
  RunFrames(2);
  // From here on `puppet` dangles, so the checks below touch only the tweens and `datas`.
  world().Destroy(&puppet->gameObject());
  RunFrames(20);
  EXPECT_EQ(tweens().ActiveCount(), 0);
  datas.Clear();
}

}  // namespace
