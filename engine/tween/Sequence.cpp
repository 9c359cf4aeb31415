// Sequence layout calls forward to the manager, which owns the layout.
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace Engine::Tweening {

// Without an owning manager the call changes nothing but still returns *this, so a chain on a dead
// handle runs through to its end. The 0.0f fills the time parameter, since the placement, not the
// caller, decides the spot.
Sequence& Sequence::Append(const TweenHandle& tween) {
  if (TweenManager* m = Owner()) m->AddChild(*this, TweenManager::Placement::Append, 0.0f, tween);
  return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
  if (TweenManager* m = Owner()) m->AddChild(*this, TweenManager::Placement::Prepend, 0.0f, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (TweenManager* m = Owner()) m->AddChild(*this, TweenManager::Placement::Join, 0.0f, tween);
  return *this;
}

// The caller's time goes on unchecked, so any limit on negative or oversized values has to be
// applied in AddChild.
Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
  if (TweenManager* m = Owner()) m->AddChild(*this, TweenManager::Placement::At, time, tween);
  return *this;
}

// The bool picks the side: false adds the gap at the end, true at the start.
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenManager* m = Owner()) m->AddInterval(*this, false, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenManager* m = Owner()) m->AddInterval(*this, true, seconds);
  return *this;
}

// The callback is moved into the manager; without one, it is destroyed unrun when this call
// returns.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenManager* m = Owner()) {
    m->AddCallback(*this, TweenManager::Placement::Append, 0.0f, std::move(callback));
  }
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
  if (TweenManager* m = Owner()) {
    m->AddCallback(*this, TweenManager::Placement::Prepend, 0.0f, std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (TweenManager* m = Owner()) {
    m->AddCallback(*this, TweenManager::Placement::At, time, std::move(callback));
  }
  return *this;
}

}  // namespace Engine::Tweening
