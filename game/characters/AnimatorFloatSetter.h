// Changes a float parameter of an animator over time, by parameter name. A new change of a
// parameter replaces the running one; on a body that is not active in the scene the value is set
// at once.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

namespace ZR::Game::Animators {

class AnimatorFloatSetter final : public Engine::Component {
 public:
  struct SetFloatData {
    std::string Name;
    Engine::RoutineHandle Routine;
  };

  // The controller whose parameters are changed (the one on this object when unset).
  void SetAnimator(Engine::Animator* i_Animator) { m_Animator = i_Animator; }
  Engine::Animator* Animator() const { return m_Animator.Get(); }

  // Moves the parameter to `i_Value` over `i_Time` seconds of game time; nothing without a
  // controller.
  void SetFloat(const std::string& i_Name, float i_Value, float i_Time);
  // Stops and forgets every change of that parameter; the value stays where it is.
  void StopFloat(const std::string& i_Name);
  const std::vector<SetFloatData>& SetFloatDatas() const { return m_SetFloatDatas; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<SetFloatData> m_SetFloatDatas;
};

}  // namespace ZR::Game::Animators
