// IK entries and their weight tweens. A tween reaches its entry by index through a handle to
// this component (entries are only ever appended), so a body destroyed mid-blend ends the tween.
#include "game/characters/AnimatorIK.h"

#include <functional>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"

namespace ZR::Game::Animators {

// Keeps an animator given through SetAnimator. Until one is set or found, OnAnimatorIK returns
// without touching the limbs.
void AnimatorIK::Start() {
  if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
}

void AnimatorIK::EnableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, Engine::Transform* i_Transform,
                          float i_Time, Engine::Tweening::Ease i_Ease) {
  // Position and rotation are separate entries with their own weight and tween, so either can be
  // blended without the other.
  EnableIK(i_Layer, i_Goal, i_Transform, eTypeTransform::Position, i_Time, i_Ease);
  EnableIK(i_Layer, i_Goal, i_Transform, eTypeTransform::Rotation, i_Time, i_Ease);
}

void AnimatorIK::EnableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, Engine::Transform* i_Transform,
                          eTypeTransform i_Type, float i_Time, Engine::Tweening::Ease i_Ease) {
  if (IkData* found = Find(i_Layer, i_Goal, i_Type)) {
    // The node changes at once while the weight carries on from its current value: an entry at 0.4
    // follows the new node at 0.4 and blends from there to 1.
    if (i_Transform != nullptr) found->Transform = i_Transform;
    // The pointer becomes an index because a later push_back may move the entries in memory, while
    // their positions in the list stay the same.
    SetValue(static_cast<size_t>(found - m_IKDatas.data()), 1.0f, i_Time, i_Ease);
    return;
  }
  if (i_Transform == nullptr) return;
  IkData data;
  data.LayerIndex = i_Layer;
  data.AvatarIKGoal = i_Goal;
  // A Basic entry never has its hint read by OnAnimatorIK, so this value has no effect here.
  data.AvatarIKHint = Engine::AvatarIKHint::LeftElbow;
  data.Transform = i_Transform;
  data.TypeIK = eTypeIK::Basic;
  data.TypeTransform = i_Type;
  // Starting at 0 leaves the limb in its animated pose until the tween raises the weight.
  data.Value = 0.0f;
  m_IKDatas.push_back(std::move(data));
  SetValue(m_IKDatas.size() - 1, 1.0f, i_Time, i_Ease);
}

void AnimatorIK::DisableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, float i_Time,
                           Engine::Tweening::Ease i_Ease) {
  DisableIK(i_Layer, i_Goal, eTypeTransform::Position, i_Time, i_Ease);
  DisableIK(i_Layer, i_Goal, eTypeTransform::Rotation, i_Time, i_Ease);
}

void AnimatorIK::DisableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, eTypeTransform i_Type,
                           float i_Time, Engine::Tweening::Ease i_Ease) {
  if (IkData* found = Find(i_Layer, i_Goal, i_Type)) {
    // The entry stays in the list at weight 0 with its node, so a later EnableIK can blend it back
    // in even when passed a null node.
    SetValue(static_cast<size_t>(found - m_IKDatas.data()), 0.0f, i_Time, i_Ease);
  }
}

AnimatorIK::IkData* AnimatorIK::Find(int i_Layer, Engine::AvatarIKGoal i_Goal,
                                     eTypeTransform i_Type) {
  // TypeIK is not compared, so a Hint entry from AddIkData can match too. With duplicates of
  // layer, goal and part, only the first is ever blended.
  for (IkData& data : m_IKDatas) {
    if (data.LayerIndex == i_Layer && data.AvatarIKGoal == i_Goal && data.TypeTransform == i_Type) {
      return &data;
    }
  }
  return nullptr;
}

void AnimatorIK::SetValue(size_t i_Index, float i_Target, float i_Time,
                          Engine::Tweening::Ease i_Ease) {
  // The old tween must end first, or both would write this entry's Value. The new one reads its
  // start from Value, so a reversal halfway, say at 0.5, continues from 0.5.
  m_IKDatas[i_Index].m_SetValueTween.Kill();
  const Engine::Ref<AnimatorIK> self(*this);
  auto tween = Engine::Tweening::TweenSystem::Of(world()).To(
      std::function<float()>(
          [self, i_Index] { return self ? self->m_IKDatas[i_Index].Value : 0.0f; }),
      std::function<void(float)>([self, i_Index](float value) {
        if (self) self->m_IKDatas[i_Index].Value = value;
      }),
      i_Target, i_Time);
  // The getter, the setter and this check all test the handle rather than the raw pointer, since
  // the tween system can outlive the component.
  tween.SetEase(i_Ease).SetTarget(this, [self] { return static_cast<bool>(self); });
  m_IKDatas[i_Index].m_SetValueTween = tween;
}

void AnimatorIK::OnAnimatorIK(int i_LayerIndex) {
  Engine::Animator* animator = m_Animator.Get();
  if (animator == nullptr) return;
  // Entries are applied in list order, so when two drive the same goal and part on a layer, the
  // later one's values are handed over last.
  for (const IkData& data : m_IKDatas) {
    if (data.LayerIndex != i_LayerIndex) continue;
    const Engine::Transform* node = data.Transform.Get();
    if (node == nullptr) continue;  // a node that went away leaves the limb to the animation
    // Hints are tested first because they use only the node's position; TypeTransform is ignored
    // for them.
    if (data.TypeIK == eTypeIK::Hint) {
      animator->SetIKHintPosition(data.AvatarIKHint, node->position());
      animator->SetIKHintPositionWeight(data.AvatarIKHint, data.Value);
    } else if (data.TypeTransform == eTypeTransform::Rotation) {
      animator->SetIKRotation(data.AvatarIKGoal, node->rotation());
      animator->SetIKRotationWeight(data.AvatarIKGoal, data.Value);
    } else {
      animator->SetIKPosition(data.AvatarIKGoal, node->position());
      animator->SetIKPositionWeight(data.AvatarIKGoal, data.Value);
    }
  }
}

}  // namespace ZR::Game::Animators
