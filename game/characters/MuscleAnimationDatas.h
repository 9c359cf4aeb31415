// The running changes of a puppet's muscles, one slot per muscle: a new change of a muscle stops
// the one before it, and a skin going away stops them all. A change sets a muscle's pin weight,
// muscle weight and damper at once, or tweens each of them from where it is over a time.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Puppet.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweening {
class TweenManager;
}

namespace ZR::Game::Characters {

// The values one muscle is driven to.
struct MuscleTarget {
  float PinWeight = 1.0f;
  float MuscleWeight = 1.0f;
  float MuscleDamper = 0.0f;
};

struct MuscleAnimationData {
  int Muscle = 0;  // the muscle's index in its puppet
  Engine::Tweening::Tween m_MuscleDamperTween;
  Engine::Tweening::Tween m_MuscleWeightTween;
  Engine::Tweening::Tween m_PinWeightTween;

  // Stops the three running changes where they are.
  void Stop();
};

class MuscleAnimationDatas {
 public:
  // The slot of that muscle, appended when there is none yet.
  MuscleAnimationData& getOrCreate(int i_Muscle);
  // Stops every running change of every slot.
  void Clear();
  const std::vector<MuscleAnimationData>& Muscles() const { return m_Muscles; }

  // Drives one muscle of the puppet to the target: its running change is stopped first; with a
  // time above 0 each value is tweened from its current value over that time (three tweens of
  // the default ease, in `i_Tweens`), otherwise all three are set at once.
  void Set(Engine::Puppet& i_Puppet, int i_Muscle, MuscleTarget i_Target, float i_Time,
           Engine::Tweening::TweenManager& i_Tweens);

  // Every muscle of the puppet to the target its group is given by `i_TargetOf`.
  template <class TargetOf>
  void SetAll(Engine::Puppet& i_Puppet, TargetOf&& i_TargetOf, float i_Time,
              Engine::Tweening::TweenManager& i_Tweens) {
    for (int i = 0; i < i_Puppet.muscleCount(); ++i) {
      Set(i_Puppet, i, i_TargetOf(i_Puppet.GetMuscle(i).group), i_Time, i_Tweens);
    }
  }

 private:
  std::vector<MuscleAnimationData> m_Muscles;
};

}  // namespace ZR::Game::Characters
