// The fluent settings and controls shared by tweens and sequences, returning the concrete handle
// so that chains keep their type: manager.To(...).SetEase(...).SetLoops(...).OnComplete(...).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"

namespace Engine::Tweening {

template <class Self>
class TweenControls : public TweenHandle {
 public:
  // The curve of one loop. Setting an ease resets the overshoot/amplitude and period the shorter
  // forms do not name to their defaults.
  Self& SetEase(Ease ease) {
    DoSetEase(ease, Easing::kDefaultOvershoot, Easing::kDefaultPeriod);
    return Me();
  }
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    DoSetEase(ease, overshootOrAmplitude, Easing::kDefaultPeriod);
    return Me();
  }
  Self& SetEase(Ease ease, float amplitude, float period) {
    DoSetEase(ease, amplitude, period);
    return Me();
  }
  // A curve of the caller's (an animation curve): progress 0..1 in, share of the change out.
  Self& SetEase(std::function<float(float)> curve) {
    DoSetEase(std::move(curve));
    return Me();
  }
  // Seconds before the tween starts, played once (loops do not repeat it). Inside a sequence it
  // acts as an interval before the tween.
  Self& SetDelay(float seconds) {
    DoSetDelay(seconds);
    return Me();
  }
  // 0 becomes 1; -1 (any negative count) loops forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    DoSetLoops(loops, type);
    return Me();
  }
  // The end value is an offset from the start value. Takes effect when the tween starts.
  Self& SetRelative(bool relative = true) {
    DoSetRelative(relative);
    return Me();
  }
  Self& SetUpdate(UpdatePass pass, bool independentOfTimeScale = false) {
    DoSetUpdate(pass, independentOfTimeScale);
    return Me();
  }
  Self& SetUpdate(bool independentOfTimeScale) {
    DoSetUpdate(independentOfTimeScale);
    return Me();
  }
  Self& SetId(int id) {
    DoSetId(id);
    return Me();
  }
  // Associates the tween with a target (an opaque key for KillTarget and IsTweening). With a
  // liveness check, a tween whose target is gone dies quietly: no callback of any kind runs.
  Self& SetTarget(const void* target, std::function<bool()> isAlive = {}) {
    DoSetTarget(target, std::move(isAlive));
    return Me();
  }
  // On (the default), a tween is killed as soon as it completes.
  Self& SetAutoKill(bool autoKill = true) {
    DoSetAutoKill(autoKill);
    return Me();
  }

  // Once, when the tween starts after its delay.
  Self& OnStart(std::function<void()> callback) {
    DoSetCallback(Callback::Start, std::move(callback));
    return Me();
  }
  // After every update that moved the tween.
  Self& OnUpdate(std::function<void()> callback) {
    DoSetCallback(Callback::Update, std::move(callback));
    return Me();
  }
  // At the end of every loop, the last one included.
  Self& OnStepComplete(std::function<void()> callback) {
    DoSetCallback(Callback::StepComplete, std::move(callback));
    return Me();
  }
  Self& OnComplete(std::function<void()> callback) {
    DoSetCallback(Callback::Complete, std::move(callback));
    return Me();
  }
  // When the tween is killed, by a kill call or by completing with auto-kill (not on a quiet
  // death of its target, nor when its manager is destroyed).
  Self& OnKill(std::function<void()> callback) {
    DoSetCallback(Callback::Kill, std::move(callback));
    return Me();
  }

  Self& Play() {
    DoPlay();
    return Me();
  }
  Self& Pause() {
    DoPause();
    return Me();
  }
  Self& TogglePause() {
    DoTogglePause();
    return Me();
  }
  // Back to the start and playing; the delay runs again when includeDelay.
  Self& Restart(bool includeDelay = true) {
    DoRestart(includeDelay);
    return Me();
  }
  // Back to the start, paused; the delay runs again when includeDelay.
  Self& Rewind(bool includeDelay = true) {
    DoRewind(includeDelay);
    return Me();
  }
  // Moves to `seconds` into the course (loops included, delay skipped, clamped to the course),
  // silently, and completes the tween when that is its end. As the library game programmers
  // know, the tween is left paused unless andPlay.
  Self& Goto(float seconds, bool andPlay = false) {
    DoGoto(seconds, andPlay);
    return Me();
  }
  // Runs the rest of the tween at once: the step completions and sequence callbacks still ahead
  // fire, then OnComplete. Completing an endless tween kills it where it stands.
  void Complete() { DoComplete(); }
  // With complete, the tween is first completed as by Complete().
  void Kill(bool complete = false) { DoKill(complete); }

 protected:
  TweenControls() = default;
  explicit TweenControls(const TweenHandle& other) : TweenHandle(other) {}
  TweenControls(std::shared_ptr<TweenManagerLink> link, std::uint32_t slot,
                std::uint32_t generation)
      : TweenHandle(std::move(link), slot, generation) {}

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace Engine::Tweening
