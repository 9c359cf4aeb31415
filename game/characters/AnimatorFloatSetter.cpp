// Float parameter changes as routines of the setter's own object.
#include "game/characters/AnimatorFloatSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/characters/AnimatorRamp.h"

namespace ZR::Game::Animators {

// Looks the animator up only when SetAnimator has not supplied one, so an explicit choice wins
// over the one on this object.
void AnimatorFloatSetter::Awake() {
  if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
}

void AnimatorFloatSetter::SetFloat(const std::string& i_Name, float i_Value, float i_Time) {
  if (!m_Animator) return;
  // Ends the old ramp before the new one reads its start value, so the two never write the same
  // parameter in turn.
  StopFloat(i_Name);
  if (!gameObject().activeInHierarchy()) {
    m_Animator->SetFloat(i_Name, i_Value);
    return;
  }
  const Engine::Ref<Engine::Animator> animator = m_Animator;
  auto read = [animator, i_Name] { return animator ? animator->GetFloat(i_Name) : 0.0f; };
  auto write = [animator, i_Name](float value) {
    if (animator) animator->SetFloat(i_Name, value);
  };
  const Engine::RoutineHandle routine = StartCoroutine(AnimatorRamp(read, write, i_Value, i_Time));
  // The ramp's first step runs inside StartCoroutine, so a change shorter than one frame is
  // already over here and leaves no entry to stop.
  if (IsCoroutineRunning(routine)) m_SetFloatDatas.push_back({i_Name, routine});
}

void AnimatorFloatSetter::StopFloat(const std::string& i_Name) {
  for (const SetFloatData& data : m_SetFloatDatas) {
    if (data.Name == i_Name) StopCoroutine(data.Routine);
  }
  std::erase_if(m_SetFloatDatas,
                [&i_Name](const SetFloatData& data) { return data.Name == i_Name; });
}

}  // namespace ZR::Game::Animators
