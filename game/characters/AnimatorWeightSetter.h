// Changes the weight of an animator layer over time (the fever layer fading in and out). A new
// change of a layer replaces the running one; on a body that is not active in the scene the
// weight is set at once, since no routine could run there.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

namespace ZR::Game::Animators {

class AnimatorWeightSetter final : public Engine::Component {
 public:
  struct SetWeightData {
    int LayerIndex = 0;
    Engine::RoutineHandle Routine;
  };

  // The controller whose layers are changed (the one on this object when unset).
  void SetAnimator(Engine::Animator* i_Animator) { m_Animator = i_Animator; }
  Engine::Animator* Animator() const { return m_Animator.Get(); }

  // Moves the layer's weight to `i_Value` over `i_Time` seconds of game time; nothing without a
  // controller.
  void SetWeight(int i_Layer, float i_Value, float i_Time);
  // Stops and forgets every change of that layer; the weight stays where it is.
  void StopWeight(int i_Layer);
  const std::vector<SetWeightData>& SetWeightDatas() const { return m_SetWeightDatas; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<SetWeightData> m_SetWeightDatas;
};

}  // namespace ZR::Game::Animators
