// The framework's base of the small looping animations a scene puts on its own nodes (a bobbing
// pickup, a pulsing caption, a spinning sign): one tween of one property towards an end value,
// started when enabled, stopped when disabled and put back on a game reset. The kinds (Mover,
// Rotator, Scaler, AnchorMover, TextBlinker) say which property and build its tween; the base does
// the bookkeeping around it so no kind can forget it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UpdatePass.h"

namespace ZandrelSDKSlim {

class AnimatorBase : public Engine::Component {
 public:
  // Marks the absence of a tween id.
  static constexpr int k_NoId = -9999;

  // Given to the animation's tween unless it is k_NoId.
  int Id = k_NoId;
  // Start the animation whenever the component is enabled.
  bool PlayOnEnable = false;
  // The end value is an offset from the start value.
  bool IsRelative = false;
  // Draw StartTime at random (0..1) when the component is created.
  bool RandomStartTime = false;
  // Where in its course (0..1) the animation starts; 0 and 1 both start at the beginning.
  float StartTime = 0.0f;
  // Seconds of one pass.
  float Duration = 1.0f;
  Engine::Tweening::Ease Ease = Engine::Tweening::Ease::Linear;
  Engine::Tweening::LoopType LoopType = Engine::Tweening::LoopType::Restart;
  Engine::Tweening::UpdatePass UpdateType = Engine::Tweening::UpdatePass::Normal;
  // Run on unscaled time (through a paused game).
  bool UpdateFrameIndependant = false;
  // Passes; -1 loops forever.
  int LoopCount = -1;
  // The running animation (inactive when none runs).
  Engine::Tweening::Tween Tween;

  bool IsPlaying() const { return m_IsPlaying; }

  // Kills every tween on the node, then builds the kind's tween with this animator's settings.
  void StartAnimation();
  // Kills every tween on the node; the property stays where it is.
  void StopAnimation();
  // Kills every tween on the node and puts the property back to the value recorded at creation.
  void ResetValues();
  // Called when the component first runs; nothing to restart in the base.
  void SetRestartAction() {}
  // Gives the tween this animator's Id unless it is k_NoId.
  void SetId(Engine::Tweening::Tween& io_Tween) const;

 protected:
  AnimatorBase() = default;

  void Awake() final;
  void OnEnable() final;
  void Start() final { SetRestartAction(); }
  void OnDisable() final;

  // The kind's initial value, read once when the component is created.
  virtual void RecordInitialValue() {}
  // Puts the property back to the recorded initial value.
  virtual void RestoreInitialValue() {}
  // The kind's tween of its property towards its end value over Duration (inactive when it has
  // nothing to animate); the base applies ease, loops, pass, relativity and id.
  virtual Engine::Tweening::Tween CreateTween() = 0;

 private:
  void KillTweens();
  // What a game reset does: back to the state the component was enabled in.
  void OnGameReset();

  bool m_IsPlaying = false;
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZandrelSDKSlim
