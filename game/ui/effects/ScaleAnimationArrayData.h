// A pop-in made of scale steps played one after the other (grow, overshoot, settle, shrink...),
// as editor data: each step scales to its size over its time with its ease, after its delay.
#pragma once

#include <vector>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace ZR::Game::UI {

struct ScaleAnimationArrayData {
  struct StepData {
    Engine::Vector3 Scale = Engine::Vector3::one();
    float Time = 0.0f;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
    float Delay = 0.0f;

    friend void DescribeRecord(Engine::RecordSchema<StepData>& r);
  };

  std::vector<StepData> m_Steps;

  int StepCount() const { return static_cast<int>(m_Steps.size()); }
  // The steps in order as one sequence on the transform's scale, each size times
  // i_ScaleMultiplier; the sequence plays at once.
  Engine::Tweening::Sequence Start(Engine::Transform& i_Transform, float i_ScaleMultiplier) const;

  friend void DescribeRecord(Engine::RecordSchema<ScaleAnimationArrayData>& r);
};

}  // namespace ZR::Game::UI
