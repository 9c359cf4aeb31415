// The tweens of one world: creates tweens and sequences, advances them in the frame loop's
// passes and kills them by handle, id, target or all at once. Main thread only.
//
// Advancing: Update(pass, deltaTime, unscaledDeltaTime) moves every playing top-level tween of
// that pass by deltaTime (the caller applies the time scale), or by unscaledDeltaTime for tweens
// set independent of the time scale.
//
// Callbacks may create, kill, complete or move any tween, this one included, and may kill all:
// - a killed tween stops at once: its handle reads inactive, nothing more is written or called
//   for it; its storage is recycled when the outermost manager call returns;
// - tweens created by a callback during Update are first advanced by the next Update of their
//   pass; tweens created by a callback during a kill-all are not killed by it;
// - a tween moved by a callback (Goto, Restart, Rewind, Complete) stops processing the step that
//   raised the callback;
// - Update called from a callback is ignored (with a warning).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTimeline.h"

namespace Engine::Tweening {

class TweenManager {
 public:
  TweenManager();
  // Handles still held read inactive afterwards; no callback runs.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween of a value from the value it has when the tween starts (after its delay) to
  // endValue over `duration` seconds; ease OutQuad, one loop, auto-kill, playing. An accessor
  // that cannot read or write (null pointer, empty function) yields an inactive handle.
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
           float duration);
  Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
           float duration);
  Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
           float duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
           float duration);
  Tween To(TweenAccessor<float> value, float endValue, float duration);
  Tween To(TweenAccessor<Vector2> value, Vector2 endValue, float duration);
  Tween To(TweenAccessor<Vector3> value, Vector3 endValue, float duration);
  Tween To(TweenAccessor<Color> value, Color endValue, float duration);

  // Euler angles (degrees) turned the shortest way on each axis; relative, the end is added as
  // given (a relative 360 is a full turn).
  Tween RotateTo(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 endEuler, float duration);
  Tween RotateTo(TweenAccessor<Vector3> eulerAngles, Vector3 endEuler, float duration);

  // Jumps to endValue: with p the progress of the course and s the progress within the current
  // jump (jumpCount below 1 counts as 1), x and z move linearly with p, and
  // y = start.y + jumpPower * 4s(1 - s) + (end.y - start.y) * ease(p).
  Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
             float jumpPower, int jumpCount, float duration);
  Tween Jump(TweenAccessor<Vector3> position, Vector3 endValue, float jumpPower, int jumpCount,
             float duration);

  // An empty sequence (ease Linear, one loop, auto-kill, playing).
  Sequence CreateSequence();

  void Update(UpdatePass pass, float deltaTime, float unscaledDeltaTime);

  // Each returns the number of top-level tweens and sequences killed. A sequence answers for
  // what it holds: it matches an id or target when it or any tween nested in it does, and is
  // killed (or spared) as a whole. With complete, each is first completed as by Complete().
  int Kill(int id, bool complete = false);
  int KillTarget(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  int KillAllExcept(std::initializer_list<int> ids, bool complete = false);
  int KillAllExcept(std::span<const int> ids, bool complete = false);

  // An active tween (or sequence holding one) has that target.
  bool IsTweening(const void* target) const;
  // Active top-level tweens and sequences.
  int ActiveCount() const;

  // Room for that many tweens and sequences before any allocation; more still fit (storage
  // grows, nothing fails).
  void SetCapacity(int tweens, int sequences);
  std::size_t Capacity() const { return m_Pool.Capacity(); }

 private:
  friend class TweenHandle;
  friend class Tween;
  friend class Sequence;
  using Slot = std::uint32_t;

  // How a move treats callbacks, and the top-level tween whose move it is: a move stops as soon
  // as that tween is killed or moved by someone else.
  struct Pass {
    Slot root = kNoSlot;
    std::uint32_t rootSerial = 0;
    bool callbacks = true;
  };

  // Keeps storage from being recycled while callbacks may still be running.
  class BusyScope;

  // Creation.
  template <class T>
  Tween Create(TweenKind kind, TweenAccessor<T>& accessor, const float* endValue, float duration);
  Slot NewSlot(TweenKind kind, float duration);
  Tween MakeTween(Slot slot);

  // Handle support.
  Slot Resolve(const TweenHandle& handle) const;
  Slot ResolveTopLevel(const TweenHandle& handle, const char* operation) const;
  void SetFlagOf(const TweenHandle& h, std::uint32_t flag, bool on);
  void SetEaseOf(const TweenHandle& h, Ease ease, float overshoot, float period);
  void SetCurveOf(const TweenHandle& h, std::function<float(float)> curve);
  void SetDelayOf(const TweenHandle& h, float seconds);
  void SetLoopsOf(const TweenHandle& h, int loops, LoopType type);
  void SetRelativeOf(const TweenHandle& h, bool relative);
  void SetUpdateOf(const TweenHandle& h, UpdatePass pass, bool independent, bool keepPass);
  void SetIdOf(const TweenHandle& h, int id);
  void SetTargetOf(const TweenHandle& h, const void* target, std::function<bool()> isAlive);
  void SetAutoKillOf(const TweenHandle& h, bool autoKill);
  void SetCallbackOf(const TweenHandle& h, int which, std::function<void()> callback);
  void PlayOf(const TweenHandle& h, int how);  // 0 play, 1 pause, 2 toggle
  void RewindOf(const TweenHandle& h, bool includeDelay, bool andPlay);
  void CompleteOf(const TweenHandle& h);
  void KillOf(const TweenHandle& h, bool complete);
  void GotoOf(const TweenHandle& h, float seconds, bool andPlay);
  void FromValueOf(const TweenHandle& h, const float* value, TweenKind family, bool setNow);
  void FromCurrentOf(const TweenHandle& h, bool isRelative);
  bool IsActiveOf(const TweenHandle& h) const { return Resolve(h) != kNoSlot; }
  bool IsPlayingOf(const TweenHandle& h) const;
  const TweenHot* HotOf(const TweenHandle& h) const;
  const TweenCold* ColdOf(const TweenHandle& h) const;

  // Sequence layout.
  enum class Placement { Append, Prepend, Join, At };
  Slot EditableSequence(const Sequence& s, const char* operation);
  Slot AdoptChild(Slot sequence, const TweenHandle& child, const char* operation);
  void AddChild(const Sequence& s, Placement where, float time, const TweenHandle& child);
  void AddCallback(const Sequence& s, Placement where, float time, std::function<void()> callback);
  void AddInterval(const Sequence& s, bool prepend, float seconds);
  void ShiftLayout(Slot sequence, float seconds);
  void LockLayout(Slot sequence);
  float FullDuration(Slot slot) const;

  // Playback.
  bool Intact(const Pass& pass) const;
  Pass PassFor(Slot root, bool callbacks) const;
  Slot RootOf(Slot slot) const;
  bool TargetAlive(Slot slot);
  bool Startup(Slot slot, const Pass& pass);
  void ReadCurrent(Slot slot, float* out);
  void WriteValue(Slot slot, const float* value);
  float EaseAt(Slot slot, float progress);
  void Render(Slot slot);
  void AdvanceTopLevel(Slot slot, float deltaTime);
  void MoveTopLevel(Slot slot, const TweenTimeline::Step& step, const Pass& pass);
  void FinishCompletion(Slot slot, const Pass& pass, bool wasComplete);
  bool MoveSequence(Slot sequence, LoopCursor from, LoopCursor to, const Pass& pass);
  bool Traverse(Slot sequence, float from, float to, bool includeFrom, const Pass& pass);
  bool SeekChild(Slot child, float time, bool backward, const Pass& pass);
  float SequenceLocal(Slot sequence, LoopCursor cursor);
  bool Invoke(ReentrantFunction<void()>& callback, const Pass& pass);

  // Killing.
  void KillSlot(Slot slot, bool quiet);
  void CompleteSlot(Slot slot);
  template <class Match>
  int KillWhere(Match match, bool complete);
  template <class Match>
  bool Holds(Slot slot, const Match& match) const;

  void Flush();

  std::shared_ptr<TweenManagerLink> m_Link;
  TweenPool m_Pool;
  std::vector<Slot> m_Order;           // top-level tweens, in creation order
  std::vector<Slot> m_PendingRelease;  // killed slots waiting for the outermost call to end
  int m_Busy = 0;
  bool m_Updating = false;
  bool m_OrderDirty = false;
};

}  // namespace Engine::Tweening
