// Muscle changes through the world's tweens; each tween reads and writes the muscle through a
// handle to its puppet, so a puppet destroyed mid-change simply ends it.
#include "game/characters/MuscleAnimationDatas.h"

#include <functional>

#include "engine/tween/TweenManager.h"

namespace ZR::Game::Characters {

namespace {

using Field = float Engine::MuscleProps::*;

// The member pointer picks which value is driven, so one helper serves damper, muscle weight and
// pin weight. Getter and setter look the muscle up by index on each call rather than hold a
// pointer into the puppet.
Engine::Tweening::Tween TweenField(Engine::Puppet& puppet, int muscle, Field field, float target,
                                   float time, Engine::Tweening::TweenManager& tweens) {
  const Engine::Ref<Engine::Puppet> ref(puppet);
  auto tween = tweens.To(std::function<float()>([ref, muscle, field] {
                           Engine::Puppet* p = ref.Get();
                           // The 0 is returned only once the puppet is gone, when the setter
                           // writes nothing either.
                           return p ? p->GetMuscle(muscle).props.*field : 0.0f;
                         }),
                         std::function<void(float)>([ref, muscle, field](float value) {
                           if (Engine::Puppet* p = ref.Get())
                             p->GetMuscle(muscle).props.*field = value;
                         }),
                         target, time);
  tween.SetTarget(&puppet, [ref] { return static_cast<bool>(ref); });
  return tween;
}

}  // namespace

void MuscleAnimationData::Stop() {
  m_MuscleDamperTween.Kill();
  m_MuscleWeightTween.Kill();
  m_PinWeightTween.Kill();
}

// Searches the slots in order, so an index never gets two. The reference points into m_Muscles,
// and a later append may move the elements: don't keep it across another call.
MuscleAnimationData& MuscleAnimationDatas::getOrCreate(int i_Muscle) {
  for (MuscleAnimationData& data : m_Muscles) {
    if (data.Muscle == i_Muscle) return data;
  }
  m_Muscles.push_back(MuscleAnimationData{i_Muscle, {}, {}, {}});
  return m_Muscles.back();
}

// Ends the tweens but keeps the slots, which a later Set() uses again.
void MuscleAnimationDatas::Clear() {
  for (MuscleAnimationData& data : m_Muscles) data.Stop();
}

void MuscleAnimationDatas::Set(Engine::Puppet& i_Puppet, int i_Muscle, MuscleTarget i_Target,
                               float i_Time, Engine::Tweening::TweenManager& i_Tweens) {
  // Tested before the slot is made, so a bad index leaves no entry: with 15 muscles, -1 and 15
  // both return here.
  if (i_Muscle < 0 || i_Muscle >= i_Puppet.muscleCount()) return;
  MuscleAnimationData& slot = getOrCreate(i_Muscle);
  // Needed for both branches: a tween left running would overwrite values set at once.
  slot.Stop();
  // A time of 0 or less skips the tweens and falls through to the direct writes.
  if (i_Time > 0.0f) {
    slot.m_MuscleDamperTween = TweenField(i_Puppet, i_Muscle, &Engine::MuscleProps::muscleDamper,
                                          i_Target.MuscleDamper, i_Time, i_Tweens);
    slot.m_MuscleWeightTween = TweenField(i_Puppet, i_Muscle, &Engine::MuscleProps::muscleWeight,
                                          i_Target.MuscleWeight, i_Time, i_Tweens);
    slot.m_PinWeightTween = TweenField(i_Puppet, i_Muscle, &Engine::MuscleProps::pinWeight,
                                       i_Target.PinWeight, i_Time, i_Tweens);
    return;
  }
  Engine::MuscleProps& props = i_Puppet.GetMuscle(i_Muscle).props;
  props.muscleDamper = i_Target.MuscleDamper;
  props.muscleWeight = i_Target.MuscleWeight;
  props.pinWeight = i_Target.PinWeight;
}

}  // namespace ZR::Game::Characters
