// The scale steps laid out in one sequence of the transform's world.
#include "game/ui/effects/ScaleAnimationArrayData.h"
#include "engine/assets/AssetLimits.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace ZR::Game::UI {

// Turns the step list into one sequence on the world's tween system, appending each step so that
// it starts from the scale the previous one reached. The data itself is not changed, so the same
// steps can be started again on other transforms.
Engine::Tweening::Sequence ScaleAnimationArrayData::Start(Engine::Transform& i_Transform,
                                                          float i_ScaleMultiplier) const {
  Engine::Tweening::Sequence sequence =
      Engine::Tweening::TweenSystem::Of(i_Transform.gameObject().world()).CreateSequence();
  for (const StepData& step : m_Steps) {
    // A step scale of 1.2 with a multiplier of 0.5 aims at 0.6. The target is absolute, not
    // relative to the previous step.
    Engine::Tweening::Tween tween =
        Engine::Tweening::ScaleTo(i_Transform, step.Scale * i_ScaleMultiplier, step.Time);
    tween.SetEase(step.Ease);
    if (step.Delay > 0.0f) tween.SetDelay(step.Delay);
    sequence.Append(tween);
  }
  // An empty step list gives a sequence without tweens.
  return sequence;
}

void DescribeRecord(Engine::RecordSchema<ScaleAnimationArrayData::StepData>& r) {
  using StepData = ScaleAnimationArrayData::StepData;
  r.Field("Scale", &StepData::Scale);
  // Time and delay share the same bounds, from zero to the longest wait, as both add to the length
  // of the sequence.
  r.Field("Time", &StepData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Ease", &StepData::Ease);
  r.Field("Delay", &StepData::Delay).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<ScaleAnimationArrayData>& r) {
  r.Field("m_Steps", &ScaleAnimationArrayData::m_Steps);
}

}  // namespace ZR::Game::UI
