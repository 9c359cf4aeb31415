// Blends the inverse-kinematics goals of an animated body in and out: each entry makes a limb of
// one animation layer reach for a scene node (its position, its rotation, or as a bend hint), with
// a weight that tweens between 0 and 1. The animator calls the IK pass of every layer; the pass
// hands each entry's node and weight to the animator.
#pragma once

#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Animators {

class AnimatorIK final : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  enum class eTypeIK : int32_t { Basic = 0, Hint = 1 };
  enum class eTypeTransform : int32_t { Position = 0, Rotation = 1 };

  struct IkData {
    int LayerIndex = 0;
    Engine::AvatarIKGoal AvatarIKGoal = Engine::AvatarIKGoal::LeftFoot;
    Engine::AvatarIKHint AvatarIKHint = Engine::AvatarIKHint::LeftElbow;
    Engine::Ref<Engine::Transform> Transform;
    eTypeIK TypeIK = eTypeIK::Basic;
    eTypeTransform TypeTransform = eTypeTransform::Position;
    float Value = 0.0f;
    Engine::Tweening::Tween m_SetValueTween;
  };

  // The controller (the one on this object when unset at the first frame).
  void SetAnimator(Engine::Animator* i_Animator) { m_Animator = i_Animator; }
  // Editor-set entries, before the body starts.
  void AddIkData(IkData i_Data) { m_IKDatas.push_back(std::move(i_Data)); }
  const std::vector<IkData>& IKDatas() const { return m_IKDatas; }

  // Position and then rotation of the goal reach for the node.
  void EnableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, Engine::Transform* i_Transform,
                float i_Time, Engine::Tweening::Ease i_Ease);
  // The first entry of that layer, goal and part takes the node (when one is given) and blends
  // in to 1; without an entry a node makes a new one (weight 0, blending in); without either,
  // nothing happens.
  void EnableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, Engine::Transform* i_Transform,
                eTypeTransform i_Type, float i_Time, Engine::Tweening::Ease i_Ease);
  // The first entry of that layer and goal blends out to 0, for position and rotation.
  void DisableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, float i_Time,
                 Engine::Tweening::Ease i_Ease);

  void OnAnimatorIK(int i_LayerIndex) override;

 protected:
  void Start() override;

 private:
  IkData* Find(int i_Layer, Engine::AvatarIKGoal i_Goal, eTypeTransform i_Type);
  void DisableIK(int i_Layer, Engine::AvatarIKGoal i_Goal, eTypeTransform i_Type, float i_Time,
                 Engine::Tweening::Ease i_Ease);
  // Stops the entry's running weight tween and tweens its weight to the target.
  void SetValue(size_t i_Index, float i_Target, float i_Time, Engine::Tweening::Ease i_Ease);

  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<IkData> m_IKDatas;
};

}  // namespace ZR::Game::Animators
