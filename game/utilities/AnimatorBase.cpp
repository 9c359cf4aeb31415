// The looping animators' shared bookkeeping.
#include "game/utilities/AnimatorBase.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameManagerBase.h"

namespace ZandrelSDKSlim {

// Runs the life of one looping tween around what a kind supplies. Awake records the initial value;
// enabling and a game reset both restore it and then, with PlayOnEnable, build a new tween.
void AnimatorBase::Awake() {
  if (RandomStartTime) StartTime = Engine::Random::Value();
  RecordInitialValue();
}

void AnimatorBase::OnEnable() {
  m_ResetSubscription = GameManagerBase::OnGameReset.Subscribe([this] { OnGameReset(); });
  // Restoring comes before starting, so that the new tween sets out from the recorded value and
  // not from where the last one stopped.
  ResetValues();
  if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::OnDisable() {
  m_ResetSubscription.Reset();
  StopAnimation();
}

void AnimatorBase::OnGameReset() {
  ResetValues();
  if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::KillTweens() {
  Engine::Tweening::Kill(transform());
  // A kind may animate another component of the node (a text's colour): its own tween goes too.
  Tween.Kill();
  Tween = {};
}

void AnimatorBase::StartAnimation() {
  KillTweens();
  m_IsPlaying = true;
  Tween = CreateTween();
  if (!Tween.IsActive()) return;
  Tween.SetEase(Ease)
      .SetRelative(IsRelative)
      .SetLoops(LoopCount, LoopType)
      .SetUpdate(UpdateType, UpdateFrameIndependant);
  SetId(Tween);
  // Starts part of the way in: a StartTime of 0.25 with a Duration of 2 goes to 0.5 seconds.
  if (StartTime > 0.0f && StartTime < 1.0f) Tween.Goto(StartTime * Duration, true);
}

void AnimatorBase::StopAnimation() {
  m_IsPlaying = false;
  KillTweens();
}

void AnimatorBase::ResetValues() {
  StopAnimation();
  RestoreInitialValue();
}

void AnimatorBase::SetId(Engine::Tweening::Tween& io_Tween) const {
  if (Id != k_NoId) io_Tween.SetId(Id);
}

}  // namespace ZandrelSDKSlim
