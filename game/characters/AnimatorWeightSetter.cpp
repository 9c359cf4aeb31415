// Layer weight changes as routines of the setter's own object.
#include "game/characters/AnimatorWeightSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/characters/AnimatorRamp.h"

namespace ZR::Game::Animators {

// Fills in the animator from this object only when none was assigned beforehand.
void AnimatorWeightSetter::Awake() {
  if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
}

void AnimatorWeightSetter::SetWeight(int i_Layer, float i_Value, float i_Time) {
  if (!m_Animator) return;
  // Runs before the active check as well, so a running ramp cannot overwrite a weight set directly
  // below.
  StopWeight(i_Layer);
  if (!gameObject().activeInHierarchy()) {
    m_Animator->SetLayerWeight(i_Layer, i_Value);
    return;
  }
  // The callbacks keep their own handle: a ramp under way stays with the animator it began on even
  // if SetAnimator changes the member, and does nothing once that animator is gone.
  const Engine::Ref<Engine::Animator> animator = m_Animator;
  auto read = [animator, i_Layer] { return animator ? animator->GetLayerWeight(i_Layer) : 0.0f; };
  auto write = [animator, i_Layer](float value) {
    if (animator) animator->SetLayerWeight(i_Layer, value);
  };
  const Engine::RoutineHandle routine = StartCoroutine(AnimatorRamp(read, write, i_Value, i_Time));
  if (IsCoroutineRunning(routine)) m_SetWeightDatas.push_back({i_Layer, routine});
}

// Routines are stopped before their entries are erased, because the entry holds the handle needed
// to stop them.
void AnimatorWeightSetter::StopWeight(int i_Layer) {
  for (const SetWeightData& data : m_SetWeightDatas) {
    if (data.LayerIndex == i_Layer) StopCoroutine(data.Routine);
  }
  std::erase_if(m_SetWeightDatas,
                [i_Layer](const SetWeightData& data) { return data.LayerIndex == i_Layer; });
}

}  // namespace ZR::Game::Animators
