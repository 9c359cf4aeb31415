// Handle calls forward to the manager, which checks the generation; a stale handle or a handle
// whose manager is gone does nothing.
#include "engine/tween/TweenHandle.h"

#include <limits>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace Engine::Tweening {

// Slot and generation together name one tween: a slot can be reused, and the generation then tells
// the old handle from the new tenant. The handle holds a share of the link, not of the tween
// itself.
TweenHandle::TweenHandle(std::shared_ptr<TweenManagerLink> link, std::uint32_t slot,
                         std::uint32_t generation)
    : m_Link(std::move(link)), m_Slot(slot), m_Generation(generation) {}

bool TweenHandle::IsActive() const {
  const TweenManager* m = Owner();
  return m != nullptr && m->IsActiveOf(*this);
}

bool TweenHandle::IsPlaying() const {
  const TweenManager* m = Owner();
  return m != nullptr && m->IsPlayingOf(*this);
}

// A handle that no longer finds its tween gives false, so after an auto-kill this cannot tell a
// completed tween from one that was killed early.
bool TweenHandle::IsComplete() const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  return hot != nullptr && (hot->flags & TweenFlag::Complete) != 0;
}

float TweenHandle::Elapsed(bool includeLoops) const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  if (hot == nullptr) return 0.0f;
  if (!includeLoops) return hot->position;
  // position counts within the current loop only. With a duration of 2, three finished loops and a
  // position of 0.5, the result is 3 * 2 + 0.5 = 6.5.
  return static_cast<float>(hot->completedLoops) * hot->duration + hot->position;
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  if (hot == nullptr) return 0.0f;
  // A zero-length tween would divide by zero below, so its progress is read from the Complete flag
  // and is either 0 or 1.
  if (hot->duration <= 0.0f) return (hot->flags & TweenFlag::Complete) != 0 ? 1.0f : 0.0f;
  // An endless tween has no total length to measure against, so it reports the share of its
  // current loop even when loops are asked for.
  if (!includeLoops || hot->loops < 0) return hot->position / hot->duration;
  // With a duration of 2, four loops and 5 seconds elapsed, this gives 5 / 8 = 0.625.
  return Elapsed(true) / (hot->duration * static_cast<float>(hot->loops));
}

float TweenHandle::Duration(bool includeLoops) const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  if (hot == nullptr) return 0.0f;
  if (!includeLoops) return hot->duration;
  // A negative loop count means endless; multiplying by it would give a negative length.
  if (hot->loops < 0) return std::numeric_limits<float>::infinity();
  return hot->duration * static_cast<float>(hot->loops);
}

float TweenHandle::Delay() const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  return hot != nullptr ? hot->delay : 0.0f;
}

// Negative for an endless tween. Zero means that the handle found no tween.
int TweenHandle::Loops() const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  return hot != nullptr ? hot->loops : 0;
}

int TweenHandle::CompletedLoops() const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  return hot != nullptr ? hot->completedLoops : 0;
}

std::optional<int> TweenHandle::Id() const {
  const TweenManager* m = Owner();
  const TweenHot* hot = m != nullptr ? m->HotOf(*this) : nullptr;
  // The flag tells an id of 0 from no id at all, so any int can be used as an id.
  if (hot == nullptr || (hot->flags & TweenFlag::HasId) == 0) return std::nullopt;
  // The cold record is dereferenced without a check, relying on HotOf having just found the tween
  // for this same handle.
  return m->ColdOf(*this)->id;
}

// Null can mean a stale handle or a tween without a target; IsActive tells the two apart.
const void* TweenHandle::Target() const {
  const TweenManager* m = Owner();
  const TweenCold* cold = m != nullptr ? m->ColdOf(*this) : nullptr;
  return cold != nullptr ? cold->target : nullptr;
}

void TweenHandle::DoSetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenManager* m = Owner()) m->SetEaseOf(*this, ease, overshootOrAmplitude, period);
}

void TweenHandle::DoSetEase(std::function<float(float)> curve) {
  if (TweenManager* m = Owner()) m->SetCurveOf(*this, std::move(curve));
}

void TweenHandle::DoSetDelay(float seconds) {
  if (TweenManager* m = Owner()) m->SetDelayOf(*this, seconds);
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
  if (TweenManager* m = Owner()) m->SetLoopsOf(*this, loops, type);
}

void TweenHandle::DoSetRelative(bool relative) {
  if (TweenManager* m = Owner()) m->SetRelativeOf(*this, relative);
}

void TweenHandle::DoSetUpdate(UpdatePass pass, bool independentOfTimeScale) {
  if (TweenManager* m = Owner()) m->SetUpdateOf(*this, pass, independentOfTimeScale, false);
}

// The final true marks the form in which the caller named no pass; UpdatePass::Normal merely fills
// the parameter.
void TweenHandle::DoSetUpdate(bool independentOfTimeScale) {
  if (TweenManager* m = Owner()) {
    m->SetUpdateOf(*this, UpdatePass::Normal, independentOfTimeScale, true);
  }
}

void TweenHandle::DoSetId(int id) {
  if (TweenManager* m = Owner()) m->SetIdOf(*this, id);
}

void TweenHandle::DoSetTarget(const void* target, std::function<bool()> isAlive) {
  if (TweenManager* m = Owner()) m->SetTargetOf(*this, target, std::move(isAlive));
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
  if (TweenManager* m = Owner()) m->SetAutoKillOf(*this, autoKill);
}

void TweenHandle::DoSetCallback(Callback which, std::function<void()> callback) {
  if (TweenManager* m = Owner()) {
    // The enum crosses over as a plain int, so the numeric values of Callback must stay in step
    // with what SetCallbackOf expects.
    m->SetCallbackOf(*this, static_cast<int>(which), std::move(callback));
  }
}

// PlayOf takes a mode number shared by three controls: 0 plays, 1 pauses and 2 toggles.
void TweenHandle::DoPlay() {
  if (TweenManager* m = Owner()) m->PlayOf(*this, 0);
}

void TweenHandle::DoPause() {
  if (TweenManager* m = Owner()) m->PlayOf(*this, 1);
}

void TweenHandle::DoTogglePause() {
  if (TweenManager* m = Owner()) m->PlayOf(*this, 2);
}

// Restart and Rewind share RewindOf and differ only in the last argument, which is true when the
// tween should play afterwards.
void TweenHandle::DoRestart(bool includeDelay) {
  if (TweenManager* m = Owner()) m->RewindOf(*this, includeDelay, true);
}

void TweenHandle::DoRewind(bool includeDelay) {
  if (TweenManager* m = Owner()) m->RewindOf(*this, includeDelay, false);
}

void TweenHandle::DoComplete() {
  if (TweenManager* m = Owner()) m->CompleteOf(*this);
}

void TweenHandle::DoKill(bool complete) {
  if (TweenManager* m = Owner()) m->KillOf(*this, complete);
}

void TweenHandle::DoGoto(float seconds, bool andPlay) {
  if (TweenManager* m = Owner()) m->GotoOf(*this, seconds, andPlay);
}

}  // namespace Engine::Tweening
