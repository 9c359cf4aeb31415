// The tween manager: creation, the update passes, sequence playback and kills.
//
// Sequences play by traversal: the playhead moves through the layout from its last rendered
// time to the new one, and only the items it passes over are moved (in time order going forward,
// in reverse going backward), so tweens of one target placed one after another never fight.
// Callback items fire when the playhead crosses them. A Restart loop rewinds the layout silently
// before replaying it.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/EulerAngles.h"
#include "engine/tween/TweenValue.h"

namespace Engine::Tweening {
namespace {

namespace Flag = TweenFlag;

// Gives how many leading floats of start, change, endValue and fromValue form the value of a kind.
// A jump reports 3 although it also keeps data at index 3, and a sequence reports 0 because it has
// no value of its own.
int Components(TweenKind kind) {
  switch (kind) {
    case TweenKind::Float:
      return 1;
    case TweenKind::Vector2:
      return 2;
    case TweenKind::Vector3:
    case TweenKind::Rotation:
    case TweenKind::Jump:
      return 3;
    case TweenKind::Color:
      return 4;
    case TweenKind::Sequence:
      return 0;
  }
  return 0;
}

// The value type a kind reads and writes.
TweenKind Family(TweenKind kind) {
  return kind == TweenKind::Rotation || kind == TweenKind::Jump ? TweenKind::Vector3 : kind;
}

float Sanitized(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }  // NaN too

void SetFlag(std::uint32_t& flags, std::uint32_t flag, bool on) {
  flags = on ? flags | flag : flags & ~flag;
}

// Create stores setters with their type erased, so T must be exactly the type the tween was
// created with; a mismatch would call a function through the wrong signature. ForValueType derives
// T from the kind, which keeps the two in step.
template <class T>
void WriteAs(const TweenHot& hot, const float* values) {
  const T value = TweenValue<T>::Unpack(values);
  switch (hot.setterMode) {
    case AccessMode::Pointer:
      *static_cast<T*>(hot.context) = value;
      break;
    case AccessMode::Function:
      reinterpret_cast<void (*)(void*, T)>(hot.setter)(hot.context, value);
      break;
    case AccessMode::StdFunction:
      (*static_cast<std::function<void(T)>*>(hot.context))(value);
      break;
    case AccessMode::None:
      break;
  }
}

// The getter side of the same erasure. With no getter the value-initialised T is packed, so out is
// still written.
template <class T>
void ReadAs(const TweenCold& cold, float* out) {
  T value{};
  switch (cold.getterMode) {
    case AccessMode::Pointer:
      value = *static_cast<const T*>(cold.getterContext);
      break;
    case AccessMode::Function:
      value = reinterpret_cast<T (*)(void*)>(cold.getter)(cold.getterContext);
      break;
    case AccessMode::StdFunction:
      value = (*static_cast<std::function<T()>*>(cold.getterContext))();
      break;
    case AccessMode::None:
      break;
  }
  TweenValue<T>::Pack(value, out);
}

// Calls visit.operator()<T>() with the value type T a kind reads and writes (none for a
// sequence).
template <class Visit>
void ForValueType(TweenKind kind, Visit&& visit) {
  switch (Family(kind)) {
    case TweenKind::Float:
      visit.template operator()<float>();
      break;
    case TweenKind::Vector2:
      visit.template operator()<Vector2>();
      break;
    case TweenKind::Vector3:
      visit.template operator()<Vector3>();
      break;
    case TweenKind::Color:
      visit.template operator()<Color>();
      break;
    default:
      break;
  }
}

// The update loop's write, the typed function (what component shortcuts use) tested first.
inline void WriteFloat(const TweenHot& hot, float value) {
  if (hot.setterMode == AccessMode::Function) {
    reinterpret_cast<void (*)(void*, float)>(hot.setter)(hot.context, value);
  } else if (hot.setterMode == AccessMode::Pointer) {
    *static_cast<float*>(hot.context) = value;
  } else {
    // StdFunction and None end up here; for None the general version writes nothing.
    WriteAs<float>(hot, &value);
  }
}

// A float tween on a named ease, the most common render.
inline void RenderFloat(const TweenHot& hot) {
  float u = TweenTimeline::Progress({hot.completedLoops, hot.position}, hot.duration, hot.loopType);
  // Without a length, the position cannot tell the start from the end, so the Complete flag
  // decides. While it is unset the tween shows start[0], whatever Progress returned.
  if (hot.duration <= 0.0f && (hot.flags & TweenFlag::Complete) == 0) u = 0.0f;
  float eased = Easing::Evaluate(hot.ease, u, hot.overshoot, hot.period);
  // Each finished loop adds one whole change. With start 10, change 5, two loops done and eased
  // 0.5, the value is 10 + 5 * 2.5 = 22.5.
  if (hot.loopType == LoopType::Incremental) eased += static_cast<float>(hot.completedLoops);
  WriteFloat(hot, hot.start[0] + hot.change[0] * eased);
}

// Loop ends at or before a place: what a forward move raises step completions for.
int LoopEndsAt(LoopCursor cursor, float duration, int loops, bool complete) {
  // A zero-length tween has no position to count by: its loop ends happen together when it
  // completes, so 3 loops give 3, and an endless setting (-1) gives 1.
  if (duration <= 0.0f) return complete ? std::max(1, loops) : 0;
  // A cursor resting on the end of a loop counts that loop as well: 2 completed loops with
  // position equal to duration make 3 ends.
  return cursor.completedLoops + (cursor.position >= duration ? 1 : 0);
}

// Orders two cursors by loop first and by position second. Position is time within the loop, so on
// a Yoyo loop that runs backwards a larger position is still later.
bool Later(LoopCursor a, LoopCursor b) {
  return a.completedLoops != b.completedLoops ? a.completedLoops > b.completedLoops
                                              : a.position > b.position;
}

bool Same(LoopCursor a, LoopCursor b) {
  return a.completedLoops == b.completedLoops && a.position == b.position;
}

void Warn(const char* operation, const char* problem) {
  std::string message = operation;
  message += ": ";
  message += problem;
  Log::Warning(message);
}

}  // namespace

// Counts how deeply calls into the manager are nested. Killed slots wait in m_PendingRelease until
// the outermost scope ends, so a slot index held across a user callback cannot be released and
// handed to a new tween meanwhile. Code that runs user callbacks or kills slots must hold one of
// these.
class TweenManager::BusyScope {
 public:
  explicit BusyScope(TweenManager& manager) : m_Manager(manager) { ++m_Manager.m_Busy; }
  ~BusyScope() {
    if (--m_Manager.m_Busy == 0) m_Manager.Flush();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TweenManager& m_Manager;
};

TweenManager::TweenManager() : m_Link(std::make_shared<TweenManagerLink>()) {
  m_Link->manager = this;
}

TweenManager::~TweenManager() {
  // Handles outliving us must read inactive, and callbacks released with the pool that reach for
  // their handles must find no manager.
  m_Link->manager = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation

TweenManager::Slot TweenManager::NewSlot(TweenKind kind, float duration) {
  const Slot slot = m_Pool.Acquire();
  TweenHot& hot = m_Pool.Hot(slot);
  // A slot may have been used before, so the whole hot record is reset before the fields below are
  // filled in.
  hot = TweenHot{};
  hot.kind = kind;
  hot.duration = Sanitized(duration);
  // A new tween is already playing and needs no Play call; the next Update of its pass picks it
  // up.
  hot.flags = Flag::Alive | Flag::TopLevel | Flag::Playing | Flag::AutoKill;
  // With a linear ease the playhead of a sequence follows its time one to one. SetEase can still
  // change that later, which then bends time for the whole layout.
  if (kind == TweenKind::Sequence) hot.ease = Ease::Linear;
  m_Order.push_back(slot);
  return slot;
}

// The handle takes the generation the slot has now. KillSlot moves the slot on to the next
// generation, and that is what turns old handles inactive.
Tween TweenManager::MakeTween(Slot slot) {
  return Tween(m_Link, slot, m_Pool.Cold(slot).generation);
}

// Builds a value tween from an accessor in three forms: raw pointer, typed function with context,
// or std::function pair. The write side goes to the hot record, which rendering reads, and the
// read side to the cold one, which Startup and FromCurrentOf need. No start value is read here;
// that waits until the tween starts.
template <class T>
Tween TweenManager::Create(TweenKind kind, TweenAccessor<T>& accessor, const float* endValue,
                           float duration) {
  // The handle returned on failure has no manager link, so settings chained onto it do nothing.
  if (!accessor.IsValid()) {
    Warn("TweenManager",
         "a tween needs a value to read and write (null pointer or empty function); "
         "none was created");
    return {};
  }
  const Slot slot = NewSlot(kind, duration);
  TweenHot& hot = m_Pool.Hot(slot);
  TweenCold& cold = m_Pool.Cold(slot);
  // endValue must hold at least Components(kind) floats.
  std::copy(endValue, endValue + Components(kind), cold.endValue);
  switch (accessor.GetMode()) {
    case TweenAccessor<T>::Mode::Pointer:
      hot.setterMode = AccessMode::Pointer;
      hot.context = accessor.Context();
      cold.getterMode = AccessMode::Pointer;
      cold.getterContext = accessor.Context();
      break;
    case TweenAccessor<T>::Mode::Function:
      hot.setterMode = AccessMode::Function;
      hot.setter = reinterpret_cast<ErasedFunction>(accessor.GetSetter());
      hot.context = accessor.Context();
      cold.getterMode = AccessMode::Function;
      cold.getter = reinterpret_cast<ErasedFunction>(accessor.GetGetter());
      cold.getterContext = accessor.Context();
      break;
    case TweenAccessor<T>::Mode::StdFunction: {
      auto& setter = cold.setterFunction.template emplace<std::function<void(T)>>(
          std::move(accessor.StdSetter()));
      hot.setterMode = AccessMode::StdFunction;
      // This points at the function object owned by the cold record, as getterContext does below.
      // Neither function may be moved or replaced while the tween lives, or the stored pointer
      // would dangle.
      hot.context = &setter;
      auto& getter =
          cold.getterFunction.template emplace<std::function<T()>>(std::move(accessor.StdGetter()));
      cold.getterMode = AccessMode::StdFunction;
      cold.getterContext = &getter;
      break;
    }
  }
  return MakeTween(slot);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration) {
  return To(TweenAccessor<float>(std::move(getter), std::move(setter)), endValue, duration);
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 endValue, float duration) {
  return To(TweenAccessor<Vector2>(std::move(getter), std::move(setter)), endValue, duration);
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 endValue, float duration) {
  return To(TweenAccessor<Vector3>(std::move(getter), std::move(setter)), endValue, duration);
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter,
                       Color endValue, float duration) {
  return To(TweenAccessor<Color>(std::move(getter), std::move(setter)), endValue, duration);
}

Tween TweenManager::To(TweenAccessor<float> value, float endValue, float duration) {
  // Four floats are the most a kind can use. Pack fills the leading ones and Create copies just as
  // many as the kind has.
  float end[4] = {};
  TweenValue<float>::Pack(endValue, end);
  return Create(TweenKind::Float, value, end, duration);
}

Tween TweenManager::To(TweenAccessor<Vector2> value, Vector2 endValue, float duration) {
  float end[4] = {};
  TweenValue<Vector2>::Pack(endValue, end);
  return Create(TweenKind::Vector2, value, end, duration);
}

Tween TweenManager::To(TweenAccessor<Vector3> value, Vector3 endValue, float duration) {
  float end[4] = {};
  TweenValue<Vector3>::Pack(endValue, end);
  return Create(TweenKind::Vector3, value, end, duration);
}

Tween TweenManager::To(TweenAccessor<Color> value, Color endValue, float duration) {
  float end[4] = {};
  TweenValue<Color>::Pack(endValue, end);
  return Create(TweenKind::Color, value, end, duration);
}

Tween TweenManager::RotateTo(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             Vector3 endEuler, float duration) {
  return RotateTo(TweenAccessor<Vector3>(std::move(getter), std::move(setter)), endEuler, duration);
}

// Stores the end angles like a plain Vector3 tween. The separate kind matters in Startup, where an
// absolute rotation takes its change from ShortestChange instead of a plain subtraction.
Tween TweenManager::RotateTo(TweenAccessor<Vector3> eulerAngles, Vector3 endEuler, float duration) {
  float end[4] = {};
  TweenValue<Vector3>::Pack(endEuler, end);
  return Create(TweenKind::Rotation, eulerAngles, end, duration);
}

Tween TweenManager::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         Vector3 endValue, float jumpPower, int jumpCount, float duration) {
  return Jump(TweenAccessor<Vector3>(std::move(getter), std::move(setter)), endValue, jumpPower,
              jumpCount, duration);
}

Tween TweenManager::Jump(TweenAccessor<Vector3> position, Vector3 endValue, float jumpPower,
                         int jumpCount, float duration) {
  float end[4] = {};
  TweenValue<Vector3>::Pack(endValue, end);
  Tween tween = Create(TweenKind::Jump, position, end, duration);
  const Slot slot = Resolve(tween);
  // Create may have refused the accessor, in which case the handle resolves to no slot and there
  // is nothing to fill in.
  if (slot != kNoSlot) {
    TweenHot& hot = m_Pool.Hot(slot);
    // A jump uses three components as a vector, so the fourth is free: start[3] holds the height
    // and change[3] the number of hops, at least one. Code that fills start or change for a jump
    // must leave index 3 alone, because Render reads both.
    hot.start[3] = jumpPower;
    hot.change[3] = static_cast<float>(std::max(1, jumpCount));
  }
  return tween;
}

Sequence TweenManager::CreateSequence() {
  // An empty sequence has length zero and grows as children, callbacks and intervals are added.
  const Slot slot = NewSlot(TweenKind::Sequence, 0.0f);
  return Sequence(m_Link, slot, m_Pool.Cold(slot).generation);
}

void TweenManager::SetCapacity(int tweens, int sequences) {
  // Tweens and sequences share one pool, so the two counts are added; negative counts are taken as
  // zero.
  const std::size_t slots = static_cast<std::size_t>(std::max(0, tweens)) +
                            static_cast<std::size_t>(std::max(0, sequences));
  m_Pool.Reserve(slots);
  m_Order.reserve(slots);
  m_PendingRelease.reserve(slots);
}

// ---------------------------------------------------------------------------------------------
// Updating

void TweenManager::Update(UpdatePass pass, float deltaTime, float unscaledDeltaTime) {
  // A nested call would advance the same tweens a second time in the middle of their own step.
  if (m_Updating) {
    Log::Warning("TweenManager: Update was called from a tween callback and is ignored");
    return;
  }
  // Declared before the flag guard and therefore destroyed after it: by the time the closing flush
  // runs user destructors, m_Updating is already false.
  BusyScope busy(*this);
  // Cleared on every way out, so one failing callback cannot block all later updates.
  struct UpdatingFlag {
    bool& flag;
    ~UpdatingFlag() { flag = false; }
  } updating{m_Updating};
  m_Updating = true;
  const float scaled = Sanitized(deltaTime);
  const float unscaled = Sanitized(unscaledDeltaTime);
  constexpr std::uint32_t kRunning = Flag::Alive | Flag::TopLevel | Flag::Playing;
  // The mask holds two more bits than the value it is compared with, so one comparison checks that
  // the tween is alive, top-level, playing and started, and also that it is neither waiting nor
  // complete.
  constexpr std::uint32_t kSteady = kRunning | Flag::Started | Flag::Waiting | Flag::Complete;
  constexpr std::uint32_t kSteadyValue = kRunning | Flag::Started;
  // Tweens created by callbacks land past `count` and wait for the next update.
  const std::size_t count = m_Order.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Callbacks can append to m_Order and make it reallocate, so it is indexed rather than
    // iterated. Entries are not erased while this scope is open, so the indexes below count keep
    // their meaning.
    const Slot slot = m_Order[i];
    TweenHot& hot = m_Pool.Hot(slot);
    const std::uint32_t flags = hot.flags;
    if ((flags & kRunning) != kRunning || hot.pass != pass) continue;
    const float dt = (flags & Flag::Unscaled) != 0 ? unscaled : scaled;
    // The common case, inline: a started value tween moving within its current loop.
    if ((flags & kSteady) == kSteadyValue && hot.kind != TweenKind::Sequence) {
      const float position = hot.position + dt;
      // A step that reaches the end must take the slow path, which handles loops and completion.
      // With duration 1, position 0.95 and dt 0.1 the sum is 1.05, so it goes to AdvanceTopLevel.
      // A zero-length tween never passes this test.
      if (position < hot.duration) {
        if ((flags & Flag::HasLiveness) != 0 && !TargetAlive(slot)) {
          // The kill is quiet, so OnKill does not run once the target is gone. Flush releases the
          // slot after the loop.
          KillSlot(slot, true);
          continue;
        }
        hot.position = position;
        if (hot.kind == TweenKind::Float && hot.ease != Ease::Custom) {
          // 0 <= position < duration here, so the progress needs no clamping.
          float u = position / hot.duration;
          // Odd loops run backwards: with one loop done, a quarter of the way in gives u = 0.75.
          if (hot.loopType == LoopType::Yoyo && (hot.completedLoops & 1) != 0) u = 1.0f - u;
          float eased = Easing::Evaluate(hot.ease, u, hot.overshoot, hot.period);
          if (hot.loopType == LoopType::Incremental)
            eased += static_cast<float>(hot.completedLoops);
          WriteFloat(hot, hot.start[0] + hot.change[0] * eased);
        } else {
          Render(slot);
        }
        // The flag spares tweens without a listener from touching the cold record. The result of
        // Invoke can be dropped because nothing below uses this tween again.
        if ((flags & Flag::HasOnUpdate) != 0)
          Invoke(m_Pool.Cold(slot).onUpdate, PassFor(slot, true));
        continue;
      }
    }
    AdvanceTopLevel(slot, dt);
  }
}

void TweenManager::AdvanceTopLevel(Slot slot, float deltaTime) {
  TweenHot& hot = m_Pool.Hot(slot);
  // Set even while the delay is still running. From here on the tween can no longer be put into a
  // sequence, and a sequence can no longer be edited.
  hot.flags |= Flag::Touched;
  // The pass is taken before user code runs, so that a kill or restart from a callback shows up as
  // a changed serial.
  const Pass pass = PassFor(slot, true);
  float dt = deltaTime;
  if ((hot.flags & Flag::Waiting) != 0) {
    hot.delayElapsed += dt;
    if (hot.delayElapsed < hot.delay) return;
    // The part of the step left after the delay is played at once. With delay 0.5, 0.4 already
    // waited and a step of 0.25, the tween moves by 0.15 in this same update.
    dt = hot.delayElapsed - hot.delay;
    hot.delayElapsed = hot.delay;
    hot.flags &= ~Flag::Waiting;
  }
  if ((hot.flags & Flag::Started) == 0 && !Startup(slot, pass)) return;
  // OnStart has just had its chance to pause the tween; if it did, the tween stays at its start.
  if ((hot.flags & Flag::Playing) == 0 || (hot.flags & Flag::Complete) != 0) return;
  const LoopCursor cursor{hot.completedLoops, hot.position};
  MoveTopLevel(slot, TweenTimeline::Advance(cursor, dt, hot.duration, hot.loops), pass);
}

// Applies a computed step to a top-level tween and raises its events in a fixed order: OnUpdate,
// one OnStepComplete for each loop end crossed, then completion. Each call into user code may kill
// or restart the tween, so a false result ends the move without touching its state again.
void TweenManager::MoveTopLevel(Slot slot, const TweenTimeline::Step& step, const Pass& pass) {
  TweenHot& hot = m_Pool.Hot(slot);
  TweenCold& cold = m_Pool.Cold(slot);
  const bool wasComplete = (hot.flags & Flag::Complete) != 0;
  // The old cursor must be saved before it is overwritten, since MoveSequence needs it to know
  // which loops were crossed.
  const LoopCursor from{hot.completedLoops, hot.position};
  if (hot.kind != TweenKind::Sequence && !TargetAlive(slot)) {
    KillSlot(slot, true);
    return;
  }
  // The new place is set first, so callbacks fired on the way read where the move goes.
  hot.completedLoops = step.cursor.completedLoops;
  hot.position = step.cursor.position;
  if (step.reachedEnd) hot.flags |= Flag::Complete;
  if (hot.kind == TweenKind::Sequence) {
    if (!MoveSequence(slot, from, step.cursor, pass)) return;
  } else {
    Render(slot);
  }
  if (pass.callbacks) {
    if (!Invoke(cold.onUpdate, pass)) return;
    // A sequence with a length has already raised its step completions inside MoveSequence,
    // between the items of one loop and the next. Raising them here too would double them.
    const bool announced = hot.kind == TweenKind::Sequence && hot.duration > 0.0f;
    // One long step can finish several loops: a tween with 1 second loops moved by 2.5 seconds
    // from its start gets two calls.
    for (int i = 0; i < step.loopEnds && cold.onStepComplete && !announced; ++i) {
      if (!Invoke(cold.onStepComplete, pass)) return;
    }
  }
  if (step.reachedEnd) FinishCompletion(slot, pass, wasComplete);
}

void TweenManager::FinishCompletion(Slot slot, const Pass& pass, bool wasComplete) {
  TweenHot& hot = m_Pool.Hot(slot);
  hot.flags |= Flag::Complete;
  hot.flags &= ~Flag::Playing;
  // Going to the end of a tween that was already complete, as Goto can, must not raise OnComplete
  // or auto-kill it again.
  if (wasComplete) return;
  if (!Invoke(m_Pool.Cold(slot).onComplete, pass)) return;
  // OnComplete may have restarted it.
  if ((hot.flags & Flag::AutoKill) != 0 && (hot.flags & Flag::Complete) != 0) KillSlot(slot, false);
}

// Runs once, when a tween is first reached: it fixes the start value and the change that Render
// works from. Returns false when the root was killed or restarted along the way, and callers must
// then stop. Started is set before user code runs, so a getter or callback that calls back in does
// not start the tween twice.
bool TweenManager::Startup(Slot slot, const Pass& pass) {
  TweenHot& hot = m_Pool.Hot(slot);
  TweenCold& cold = m_Pool.Cold(slot);
  hot.flags |= Flag::Started | Flag::Touched;
  if (hot.kind == TweenKind::Sequence) {
    LockLayout(slot);
    // Traverse normally leaves out items lying exactly where a move begins. LegStart makes the
    // first move include them, so callbacks at time zero fire.
    hot.flags |= Flag::LegStart;
    cold.sequenceLocal = 0.0f;
  } else {
    if (!TargetAlive(slot)) {
      // A dead target in a nested tween takes down the whole sequence tree, not just the child.
      KillSlot(RootOf(slot), true);
      return false;
    }
    const int n = Components(hot.kind);
    if ((hot.flags & Flag::HasFrom) != 0) {
      std::copy(cold.fromValue, cold.fromValue + n, hot.start);
    } else {
      ReadCurrent(slot, hot.start);
      // The getter is user code and may have killed or restarted the root.
      if (!Intact(pass)) return false;
    }
    float end[4] = {};
    std::copy(cold.endValue, cold.endValue + n, end);
    const bool relative = (hot.flags & Flag::Relative) != 0;
    if (relative) {
      // A relative end is an offset from the start: start 10 and end value 5 give an end of 15 and
      // a change of 5.
      for (int i = 0; i < n; ++i) end[i] += hot.start[i];
    }
    // A relative rotation keeps its full turn: adding 720 degrees to 10 gives a change of 720,
    // which the shortest way would lose.
    if (hot.kind == TweenKind::Rotation && !relative) {
      const Vector3 turn = EulerAngles::ShortestChange(TweenValue<Vector3>::Unpack(hot.start),
                                                       TweenValue<Vector3>::Unpack(end));
      TweenValue<Vector3>::Pack(turn, hot.change);
    } else {
      for (int i = 0; i < n; ++i) hot.change[i] = end[i] - hot.start[i];
    }
  }
  // OnStart comes after start and change are set but before the first render. It is raised
  // whatever pass.callbacks says, so a silent move that starts a tween still announces it.
  return Invoke(cold.onStart, pass);
}

void TweenManager::ReadCurrent(Slot slot, float* out) {
  const TweenCold& cold = m_Pool.Cold(slot);
  ForValueType(m_Pool.Hot(slot).kind, [&]<class T>() { ReadAs<T>(cold, out); });
}

void TweenManager::WriteValue(Slot slot, const float* value) {
  const TweenHot& hot = m_Pool.Hot(slot);
  ForValueType(hot.kind, [&]<class T>() { WriteAs<T>(hot, value); });
}

float TweenManager::EaseAt(Slot slot, float progress) {
  const TweenHot& hot = m_Pool.Hot(slot);
  if (hot.ease != Ease::Custom)
    return Easing::Evaluate(hot.ease, progress, hot.overshoot, hot.period);
  ReentrantFunction<float(float)>& curve = m_Pool.Cold(slot).customEase;
  // A custom ease without a curve behaves as linear instead of calling an empty function.
  return curve ? curve(progress) : progress;
}

// Writes the value for the current cursor; it changes no state of its own. The cursor and the
// Complete flag must therefore be up to date before the call.
void TweenManager::Render(Slot slot) {
  const TweenHot& hot = m_Pool.Hot(slot);
  if (hot.kind == TweenKind::Float && hot.ease != Ease::Custom) {
    RenderFloat(hot);
    return;
  }
  float u = TweenTimeline::Progress({hot.completedLoops, hot.position}, hot.duration, hot.loopType);
  // A zero-length course is all end: it shows its start only until it completes (or once
  // rewound).
  if (hot.duration <= 0.0f && (hot.flags & Flag::Complete) == 0) u = 0.0f;
  const float eased = EaseAt(slot, u);
  const float loopsDone =
      hot.loopType == LoopType::Incremental ? static_cast<float>(hot.completedLoops) : 0.0f;
  float value[4];
  if (hot.kind == TweenKind::Jump) {
    const float jumps = hot.change[3];
    // Takes the fraction within the current hop. With 2 hops and u = 0.375, u * jumps is 0.75, so
    // the first hop is three quarters done. At u = 1 the fraction is 0, so the jump ends on the
    // ground.
    const float within = u * jumps - std::floor(u * jumps);
    // A parabola that is 0 at both ends of a hop and reaches the full height at its middle, since
    // 4 * 0.5 * 0.5 is 1. At a fraction of 0.75 it is at three quarters of the height.
    const float arc = hot.start[3] * 4.0f * within * (1.0f - within);
    // X and Z follow plain progress, so the hops are evenly spaced. The ease shapes just the climb
    // from start to end height in Y.
    value[0] = hot.start[0] + hot.change[0] * (u + loopsDone);
    value[1] = hot.start[1] + arc + hot.change[1] * (eased + loopsDone);
    value[2] = hot.start[2] + hot.change[2] * (u + loopsDone);
  } else {
    const int n = Components(hot.kind);
    for (int i = 0; i < n; ++i) value[i] = hot.start[i] + hot.change[i] * (eased + loopsDone);
  }
  WriteValue(slot, value);
}

// ---------------------------------------------------------------------------------------------
// Sequences

float TweenManager::SequenceLocal(Slot sequence, LoopCursor cursor) {
  const TweenHot& hot = m_Pool.Hot(sequence);
  const float length = hot.duration;
  if (length <= 0.0f) return 0.0f;
  // Incremental has no value to grow on a sequence: its loops replay like Restart.
  const LoopType type = hot.loopType == LoopType::Yoyo ? LoopType::Yoyo : LoopType::Restart;
  const float eased = EaseAt(sequence, TweenTimeline::Progress(cursor, length, type));
  // Eases may go below 0 or above 1; the clamp keeps the playhead inside the layout.
  return std::clamp(length * eased, 0.0f, length);
}

// Moves the playhead from one cursor to another, leg by leg, where a leg is one loop. With length
// 2, Restart loops and a linear ease, going from loop 0 at 1.5 to loop 2 at 0.5 plays 1.5 to 2,
// rewinds silently, plays 0 to 2, rewinds silently and plays 0 to 0.5, with a step completion
// after each of the two full loops.
bool TweenManager::MoveSequence(Slot sequence, LoopCursor from, LoopCursor to, const Pass& pass) {
  const TweenHot& hot = m_Pool.Hot(sequence);
  TweenCold& cold = m_Pool.Cold(sequence);
  const float length = hot.duration;
  const bool legStart = (hot.flags & Flag::LegStart) != 0;
  // A loop's end is announced when the playhead reaches it, before the next loop's items run.
  // (A sequence of zero length has no legs to cross; its caller announces its loop ends.)
  const auto legEnded = [&]() {
    return length <= 0.0f || !pass.callbacks || Invoke(cold.onStepComplete, pass);
  };
  if (to.completedLoops == from.completedLoops) {
    if (!Traverse(sequence, cold.sequenceLocal, SequenceLocal(sequence, to), legStart, pass)) {
      return false;
    }
    // Within one loop the end is announced just when this move arrives at it. A playhead already
    // resting on the end, or one moving backwards, raises nothing.
    return !(from.position < length && to.position >= length) || legEnded();
  }
  const bool forward = to.completedLoops > from.completedLoops;
  const float legEnd = forward ? length : 0.0f;
  const float legEntry = forward ? 0.0f : length;
  // Finish the current leg before entering another, so items between the playhead and the loop's
  // end are not skipped.
  if (!Traverse(sequence, cold.sequenceLocal,
                SequenceLocal(sequence, {from.completedLoops, legEnd}), legStart, pass)) {
    return false;
  }
  // If the previous move stopped exactly on the end, that end was announced then.
  if (forward && from.position < length && !legEnded()) return false;
  Pass silent = pass;
  silent.callbacks = false;
  for (std::int32_t leg = from.completedLoops + (forward ? 1 : -1);; leg += forward ? 1 : -1) {
    // A Yoyo leg enters where the last one ended, so no jump is needed. A Restart leg enters at
    // the opposite side, which shows here as a different place.
    const float entry = SequenceLocal(sequence, {leg, legEntry});
    // Restart legs begin where the previous one did not end: rewind (or fast-forward) silently.
    const bool jumped = entry != cold.sequenceLocal;
    if (jumped && !Traverse(sequence, cold.sequenceLocal, entry, false, silent)) return false;
    const bool last = leg == to.completedLoops;
    const float target = SequenceLocal(sequence, {leg, last ? to.position : legEnd});
    // After a jump forward into a new leg, items at its very beginning have not fired in this loop
    // and must be included. On a Yoyo turn the previous leg has just fired them, so including them
    // would fire them twice.
    if (!Traverse(sequence, entry, target, jumped && forward, pass)) return false;
    // Legs on the way are crossed completely; the last one counts as ended only if the target
    // position reaches the length.
    const bool ended = forward && (!last || to.position >= length);
    if (ended && !legEnded()) return false;
    if (last) return true;
  }
}

// Plays the part of the layout between two places. An item at the starting place is left out and
// one at the destination is included, so moves laid end to end fire each crossing once: a callback
// at 1.0 fires on 0.5 to 1.0 and not on 1.0 to 1.5. Returns false as soon as the root is no longer
// intact.
bool TweenManager::Traverse(Slot sequence, float from, float to, bool includeFrom,
                            const Pass& pass) {
  TweenCold& cold = m_Pool.Cold(sequence);
  // The layout is frozen while the sequence plays, so the vector is stable during callbacks.
  const std::vector<SequenceItem>& items = cold.items;
  const std::size_t n = items.size();
  // A move of no distance still has work to do at the start of a leg: it fires callbacks at that
  // place and starts children that begin there.
  if (to > from || (to == from && includeFrom)) {
    for (std::size_t i = 0; i < n; ++i) {
      const SequenceItem item = items[i];
      if (item.slot == kNoSlot) {
        const bool crossed =
            (item.start > from || (includeFrom && item.start == from)) && item.start <= to;
        if (crossed && pass.callbacks) {
          std::function<void()>& callback =
              cold.itemCallbacks[static_cast<std::size_t>(item.callback)];
          if (callback) callback();
          if (!Intact(pass)) return false;
        }
      } else if (item.start <= to && item.end >= from) {
        if (!SeekChild(item.slot, to - item.start, false, pass)) return false;
      }
    }
  } else if (to < from) {
    // Undoing in reverse order means that of two tweens on one target, the earlier one writes last
    // and leaves its own value in place.
    for (std::size_t i = n; i-- > 0;) {
      const SequenceItem item = items[i];
      if (item.slot == kNoSlot) {
        // The mirror of the forward rule: a callback at 1.0 fires when moving from 1.5 to 1.0, but
        // not again from 1.0 to 0.5.
        const bool crossed =
            item.start >= to && (item.start < from || (includeFrom && item.start == from));
        if (crossed && pass.callbacks) {
          std::function<void()>& callback =
              cold.itemCallbacks[static_cast<std::size_t>(item.callback)];
          if (callback) callback();
          if (!Intact(pass)) return false;
        }
      } else if (item.start <= from && item.end >= to) {
        if (!SeekChild(item.slot, to - item.start, true, pass)) return false;
      }
    }
  }
  // Recorded after the items have run. An interrupted move returns earlier, so it does not
  // overwrite the place set by a restart made inside a callback.
  cold.sequenceLocal = to;
  m_Pool.Hot(sequence).flags &= ~Flag::LegStart;
  return true;
}

// Places a nested tween at a time counted from where its item begins. It starts the tween on first
// contact, works out which events the move crosses, and raises them for this child. Nested
// sequences recurse through MoveSequence.
bool TweenManager::SeekChild(Slot child, float time, bool backward, const Pass& pass) {
  TweenHot& hot = m_Pool.Hot(child);
  TweenCold& cold = m_Pool.Cold(child);
  // The child's item includes its delay, so playing begins that much later: with delay 0.5 and
  // time 0.3, t is -0.2 and the child is still before its start.
  const float t = time - hot.delay;
  TweenTimeline::Step target;
  bool starting = false;
  // Played backwards onto its start, a tween is undone (a zero-length one too).
  const bool rewinding = t < 0.0f || (backward && t <= 0.0f);
  if (rewinding) {
    if ((hot.flags & Flag::Started) == 0) return true;  // not reached yet
  } else {
    starting = (hot.flags & Flag::Started) == 0;
    if (starting && !Startup(child, pass)) return false;
    target = TweenTimeline::At(t, hot.duration, hot.loops);
  }
  const LoopCursor from{hot.completedLoops, hot.position};
  const bool wasComplete = (hot.flags & Flag::Complete) != 0;
  // A tween that has just started must render even at position zero, because its start value, such
  // as one set by From, may not be written yet. Otherwise an unchanged place means no write and no
  // events.
  if (!starting && Same(from, target.cursor) && wasComplete == target.reachedEnd) return true;
  // Completing a zero-length child leaves its cursor where it was, so gaining the Complete flag
  // counts as moving forward too.
  const bool forward = Later(target.cursor, from) || (target.reachedEnd && !wasComplete);
  // Subtracting the ends already counted gives the newly crossed ones: from the middle of loop 0
  // to the end of 3 loops is 3 - 0 = 3. Going backwards raises none.
  const int loopEnds = forward
                           ? LoopEndsAt(target.cursor, hot.duration, hot.loops, target.reachedEnd) -
                                 LoopEndsAt(from, hot.duration, hot.loops, wasComplete)
                           : 0;
  if (hot.kind != TweenKind::Sequence && !TargetAlive(child)) {
    KillSlot(RootOf(child), true);
    return false;
  }
  hot.completedLoops = target.cursor.completedLoops;
  hot.position = target.cursor.position;
  // Cleared as well as set, so a child moved back off its end can complete again on the next
  // forward pass.
  SetFlag(hot.flags, Flag::Complete, target.reachedEnd);
  if (hot.kind == TweenKind::Sequence) {
    if (!MoveSequence(child, from, target.cursor, pass)) return false;
    // Replayed from its start, a rewound sequence runs its time-zero callbacks again.
    if (rewinding) hot.flags |= Flag::LegStart;
  } else {
    Render(child);
  }
  if (pass.callbacks) {
    if (!Invoke(cold.onUpdate, pass)) return false;
    const bool announced = hot.kind == TweenKind::Sequence && hot.duration > 0.0f;
    for (int i = 0; i < loopEnds && cold.onStepComplete && !announced; ++i) {
      if (!Invoke(cold.onStepComplete, pass)) return false;
    }
    // A nested tween raises OnComplete but is not auto-killed, since its sequence may still loop
    // or rewind over it. It lives until the root is killed.
    if (target.reachedEnd && !wasComplete && !Invoke(cold.onComplete, pass)) return false;
  }
  return Intact(pass);
}

TweenManager::Slot TweenManager::EditableSequence(const Sequence& s, const char* operation) {
  const Slot slot = Resolve(s);
  if (slot == kNoSlot) return kNoSlot;
  const TweenHot& hot = m_Pool.Hot(slot);
  // Locked means the items are sorted and possibly measured by a parent. Touched covers a sequence
  // still waiting out its delay, which is not locked yet.
  if ((hot.flags & (Flag::Locked | Flag::Touched)) != 0) {
    Warn(operation,
         "the sequence has started or is nested in another one; its layout can no "
         "longer change");
    return kNoSlot;
  }
  return slot;
}

// Checks that a tween can be nested and moves it under the sequence. On kNoSlot nothing was taken
// over and the caller must add no item.
TweenManager::Slot TweenManager::AdoptChild(Slot sequence, const TweenHandle& child,
                                            const char* operation) {
  const Slot slot = Resolve(child);
  if (slot == kNoSlot) {
    Warn(operation, "the tween to add is not active; nothing was added");
    return kNoSlot;
  }
  TweenHot& hot = m_Pool.Hot(slot);
  if (slot == sequence) {
    Warn(operation, "a sequence cannot contain itself");
    return kNoSlot;
  }
  if ((hot.flags & Flag::TopLevel) == 0) {
    Warn(operation, "the tween is already in a sequence");
    return kNoSlot;
  }
  // The sequence drives a child from its very beginning, so time it has already played on its own
  // would not match the layout.
  if ((hot.flags & Flag::Touched) != 0) {
    Warn(operation, "the tween has already played; add tweens that have not been advanced yet");
    return kNoSlot;
  }
  // An endless child would give its item an infinite length, and nothing placed after it could be
  // reached.
  if (hot.loops < 0) {
    Warn(operation, "endless loops cannot nest; the tween plays once");
    hot.loops = 1;
  }
  hot.flags &= ~Flag::TopLevel;
  m_Pool.Cold(slot).parent = sequence;
  // The child stays listed in m_Order until the next Flush, which is why loops over that list also
  // test TopLevel.
  m_OrderDirty = true;
  // Locking freezes the child's length before the parent measures it. It also rules out cycles: a
  // nested sequence accepts no more children, so it can never take in its own parent.
  if (hot.kind == TweenKind::Sequence) LockLayout(slot);
  return slot;
}

void TweenManager::AddChild(const Sequence& s, Placement where, float time,
                            const TweenHandle& child) {
  const char* operation = where == Placement::Append    ? "Sequence.Append"
                          : where == Placement::Prepend ? "Sequence.Prepend"
                          : where == Placement::Join    ? "Sequence.Join"
                                                        : "Sequence.Insert";
  const Slot sequence = EditableSequence(s, operation);
  if (sequence == kNoSlot) return;
  const Slot slot = AdoptChild(sequence, child, operation);
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(sequence);
  TweenCold& cold = m_Pool.Cold(sequence);
  // The item spans the child's delay and all its loops, which is why SetDelay and SetLoops refuse
  // a tween once it is nested.
  const float length = FullDuration(slot);
  float start = 0.0f;
  switch (where) {
    case Placement::Append:
      start = hot.duration;
      break;
    case Placement::Prepend:
      // Everything already placed moves back by the new child's length, and the child takes the
      // gap at time zero.
      ShiftLayout(sequence, length);
      break;
    case Placement::Join:
      start = cold.lastTweenStart;
      break;
    case Placement::At:
      start = Sanitized(time);
      break;
  }
  cold.items.push_back({start, start + length, slot, -1});
  // A short item does not shrink the sequence. With length 3, appending a 2 second tween puts it
  // at 3 to 5; joining a 1 second one puts it at 3 to 4 and the length stays 5.
  hot.duration = std::max(hot.duration, start + length);
  cold.lastTweenStart = start;
}

// A callback is an item of no length. lastTweenStart is left alone, so a Join after a callback
// still lines up with the last tween. Prepending places it at time zero and shifts nothing, as it
// takes no time.
void TweenManager::AddCallback(const Sequence& s, Placement where, float time,
                               std::function<void()> callback) {
  const Slot sequence = EditableSequence(s, "Sequence callback");
  if (sequence == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(sequence);
  TweenCold& cold = m_Pool.Cold(sequence);
  float at = 0.0f;
  if (where == Placement::Append) at = hot.duration;
  if (where == Placement::At) at = Sanitized(time);
  // The index is read before the push below, so it names the entry about to be added. Sorting the
  // items later does not disturb it.
  cold.items.push_back({at, at, kNoSlot, static_cast<std::int32_t>(cold.itemCallbacks.size())});
  cold.itemCallbacks.push_back(std::move(callback));
  hot.duration = std::max(hot.duration, at);
}

void TweenManager::AddInterval(const Sequence& s, bool prepend, float seconds) {
  const Slot sequence = EditableSequence(s, "Sequence interval");
  if (sequence == kNoSlot) return;
  if (prepend) {
    ShiftLayout(sequence, Sanitized(seconds));
  } else {
    // A trailing interval has no item; it is just extra length that the next Append starts behind.
    m_Pool.Hot(sequence).duration += Sanitized(seconds);
  }
}

void TweenManager::ShiftLayout(Slot sequence, float seconds) {
  TweenCold& cold = m_Pool.Cold(sequence);
  for (SequenceItem& item : cold.items) {
    item.start += seconds;
    item.end += seconds;
  }
  // Moved along with the items so that a later Join still finds the last tween's start.
  cold.lastTweenStart += seconds;
  m_Pool.Hot(sequence).duration += seconds;
}

// Runs once per sequence, at nesting or at its start. Traverse relies on the order made here. The
// sort is stable, so items with the same start keep the order in which they were added.
void TweenManager::LockLayout(Slot sequence) {
  TweenHot& hot = m_Pool.Hot(sequence);
  if ((hot.flags & Flag::Locked) != 0) return;
  hot.flags |= Flag::Locked;
  std::vector<SequenceItem>& items = m_Pool.Cold(sequence).items;
  std::stable_sort(items.begin(), items.end(),
                   [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
}

float TweenManager::FullDuration(Slot slot) const {
  const TweenHot& hot = m_Pool.Hot(slot);
  // The delay counts once and the duration once per loop: 0.5 + 2 * 3 = 6.5 seconds.
  return hot.delay + hot.duration * static_cast<float>(std::max(1, hot.loops));
}

// ---------------------------------------------------------------------------------------------
// Callbacks, liveness, identity

bool TweenManager::Intact(const Pass& pass) const {
  return (m_Pool.Hot(pass.root).flags & Flag::Alive) != 0 &&
         m_Pool.Cold(pass.root).serial == pass.rootSerial;
}

// Take the pass after raising the serial and before running user code; otherwise Intact would fail
// at once or miss a change.
TweenManager::Pass TweenManager::PassFor(Slot root, bool callbacks) const {
  return {root, m_Pool.Cold(root).serial, callbacks};
}

TweenManager::Slot TweenManager::RootOf(Slot slot) const {
  while (m_Pool.Cold(slot).parent != kNoSlot) slot = m_Pool.Cold(slot).parent;
  return slot;
}

bool TweenManager::TargetAlive(Slot slot) {
  if ((m_Pool.Hot(slot).flags & Flag::HasLiveness) == 0) return true;
  TweenLiveness& isAlive = m_Pool.Liveness(slot);
  // A tween without a liveness function counts as having a living target.
  return !isAlive || isAlive();
}

// Returns whether the caller may go on, not whether something was called: an empty callback still
// gives the state of the root.
bool TweenManager::Invoke(ReentrantFunction<void()>& callback, const Pass& pass) {
  if (callback) callback();
  return Intact(pass);
}

TweenManager::Slot TweenManager::Resolve(const TweenHandle& handle) const {
  const Slot slot = handle.m_Slot;
  // Generation 0 belongs to default-constructed handles, which name no tween. Contains must pass
  // before the pool is indexed.
  if (handle.m_Generation == 0 || !m_Pool.Contains(slot)) return kNoSlot;
  if (m_Pool.Cold(slot).generation != handle.m_Generation) return kNoSlot;
  if ((m_Pool.Hot(slot).flags & Flag::Alive) == 0) return kNoSlot;
  return slot;
}

// For operations that would upset a parent's timing. A nested tween gives a warning and kNoSlot,
// while an inactive handle gives kNoSlot silently.
TweenManager::Slot TweenManager::ResolveTopLevel(const TweenHandle& handle,
                                                 const char* operation) const {
  const Slot slot = Resolve(handle);
  if (slot != kNoSlot && (m_Pool.Hot(slot).flags & Flag::TopLevel) == 0) {
    Warn(operation, "ignored on a tween nested in a sequence; control the sequence instead");
    return kNoSlot;
  }
  return slot;
}

const TweenHot* TweenManager::HotOf(const TweenHandle& h) const {
  const Slot slot = Resolve(h);
  return slot == kNoSlot ? nullptr : &m_Pool.Hot(slot);
}

const TweenCold* TweenManager::ColdOf(const TweenHandle& h) const {
  const Slot slot = Resolve(h);
  return slot == kNoSlot ? nullptr : &m_Pool.Cold(slot);
}

bool TweenManager::IsPlayingOf(const TweenHandle& h) const {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return false;
  // Nested tweens keep their own Playing flag, but the root decides whether time passes, so its
  // flags are the ones to read.
  const std::uint32_t flags = m_Pool.Hot(RootOf(slot)).flags;
  return (flags & Flag::Playing) != 0 && (flags & Flag::Complete) == 0;
}

// ---------------------------------------------------------------------------------------------
// Settings

void TweenManager::SetFlagOf(const TweenHandle& h, std::uint32_t flag, bool on) {
  const Slot slot = Resolve(h);
  if (slot != kNoSlot) SetFlag(m_Pool.Hot(slot).flags, flag, on);
}

void TweenManager::SetEaseOf(const TweenHandle& h, Ease ease, float overshoot, float period) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  if (ease == Ease::Custom) {
    Warn("SetEase", "Ease::Custom needs a curve function; pass the function instead");
    return;
  }
  TweenHot& hot = m_Pool.Hot(slot);
  hot.ease = ease;
  hot.overshoot = overshoot;
  hot.period = period;
}

void TweenManager::SetCurveOf(const TweenHandle& h, std::function<float(float)> curve) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  // An empty function falls back to a linear ease rather than leaving Custom without a curve.
  m_Pool.Hot(slot).ease = curve ? Ease::Custom : Ease::Linear;
  m_Pool.Cold(slot).customEase.Set(std::move(curve));
}

void TweenManager::SetDelayOf(const TweenHandle& h, float seconds) {
  const Slot slot = ResolveTopLevel(h, "SetDelay");
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  hot.delay = Sanitized(seconds);
  // A started tween keeps playing; the new delay applies when it restarts with its delay.
  if ((hot.flags & Flag::Started) == 0) {
    // If more time has been waited than the new delay asks for, the wait is over. With 0.5 seconds
    // waited and a new delay of 0.3, the tween starts on its next update.
    SetFlag(hot.flags, Flag::Waiting, hot.delayElapsed < hot.delay);
  }
}

void TweenManager::SetLoopsOf(const TweenHandle& h, int loops, LoopType type) {
  const Slot slot = ResolveTopLevel(h, "SetLoops");
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  // Negative counts are all stored as -1 for endless, and 0 becomes a single loop.
  hot.loops = loops < 0 ? -1 : std::max(1, loops);
  hot.loopType = type;
}

void TweenManager::SetRelativeOf(const TweenHandle& h, bool relative) {
  SetFlagOf(h, Flag::Relative, relative);
}

void TweenManager::SetUpdateOf(const TweenHandle& h, UpdatePass pass, bool independent,
                               bool keepPass) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  if (!keepPass) hot.pass = pass;
  SetFlag(hot.flags, Flag::Unscaled, independent);
}

void TweenManager::SetIdOf(const TweenHandle& h, int id) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  // A separate flag marks that an id was given, because no int value is reserved to mean none.
  m_Pool.Hot(slot).flags |= Flag::HasId;
  m_Pool.Cold(slot).id = id;
}

void TweenManager::SetTargetOf(const TweenHandle& h, const void* target,
                               std::function<bool()> isAlive) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  TweenCold& cold = m_Pool.Cold(slot);
  cold.target = target;
  // The flag has to be set before isAlive is moved from. It must match the stored function, since
  // TargetAlive and the update loop look at the flag first.
  SetFlag(hot.flags, Flag::HasLiveness, isAlive != nullptr);
  m_Pool.Liveness(slot).Set(std::move(isAlive));
}

void TweenManager::SetAutoKillOf(const TweenHandle& h, bool autoKill) {
  SetFlagOf(h, Flag::AutoKill, autoKill);
}

void TweenManager::SetCallbackOf(const TweenHandle& h, int which, std::function<void()> callback) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  TweenCold& cold = m_Pool.Cold(slot);
  // The int carries a TweenHandle::Callback, an enum that is protected in the handle class but
  // open to this class as its friend.
  switch (static_cast<TweenHandle::Callback>(which)) {
    case TweenHandle::Callback::Start:
      cold.onStart.Set(std::move(callback));
      break;
    case TweenHandle::Callback::Update: {
      TweenHot& hot = m_Pool.Hot(slot);
      // Tested before the move below empties callback. The fast path in Update relies on this flag
      // alone and would skip a listener stored without it.
      SetFlag(hot.flags, Flag::HasOnUpdate, callback != nullptr);
      cold.onUpdate.Set(std::move(callback));
      break;
    }
    case TweenHandle::Callback::StepComplete:
      cold.onStepComplete.Set(std::move(callback));
      break;
    case TweenHandle::Callback::Complete:
      cold.onComplete.Set(std::move(callback));
      break;
    case TweenHandle::Callback::Kill:
      cold.onKill.Set(std::move(callback));
      break;
  }
}

void TweenManager::FromValueOf(const TweenHandle& h, const float* value, TweenKind family,
                               bool setNow) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  if (hot.kind == TweenKind::Sequence || Family(hot.kind) != family) {
    Warn("Tween.From", "the value's type is not the tween's; ignored");
    return;
  }
  // Startup reads the from value a single time, so setting it later would have no effect on the
  // running tween.
  if ((hot.flags & Flag::Started) != 0) {
    Warn("Tween.From", "the tween has already started; ignored");
    return;
  }
  BusyScope busy(*this);
  std::copy(value, value + Components(hot.kind), m_Pool.Cold(slot).fromValue);
  hot.flags |= Flag::HasFrom;
  // Without setNow the from value first becomes visible when the tween starts, after its delay.
  if (!setNow) return;
  if (!TargetAlive(slot)) {
    KillSlot(RootOf(slot), true);
    return;
  }
  WriteValue(slot, value);
}

// Turns the tween around so that it runs from its end value to the value the target has now. With
// a current value of 2 and an end value of 10 it runs from 10 to 2; when relative, it runs from 12
// to 2.
void TweenManager::FromCurrentOf(const TweenHandle& h, bool isRelative) {
  const Slot slot = Resolve(h);
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  if (hot.kind == TweenKind::Sequence) {
    Warn("Tween.From", "a sequence has no value to start from; ignored");
    return;
  }
  if ((hot.flags & Flag::Started) != 0) {
    Warn("Tween.From", "the tween has already started; ignored");
    return;
  }
  BusyScope busy(*this);
  if (!TargetAlive(slot)) {
    KillSlot(RootOf(slot), true);
    return;
  }
  const std::uint32_t serial = m_Pool.Cold(slot).serial;
  float current[4] = {};
  ReadCurrent(slot, current);
  TweenCold& cold = m_Pool.Cold(slot);
  // The getter is user code. If it killed or rewound the tween, the values just read no longer
  // belong to this run.
  if ((hot.flags & Flag::Alive) == 0 || cold.serial != serial) return;
  const bool relative = isRelative || (hot.flags & Flag::Relative) != 0;
  const int n = Components(hot.kind);
  for (int i = 0; i < n; ++i) {
    cold.fromValue[i] = relative ? current[i] + cold.endValue[i] : cold.endValue[i];
    cold.endValue[i] = current[i];
  }
  hot.flags |= Flag::HasFrom;
  // Both ends are absolute now; leaving the flag set would make Startup add the start to the end
  // once more.
  hot.flags &= ~Flag::Relative;
  // The from value shows at once, without waiting for the delay or the first update.
  WriteValue(slot, cold.fromValue);
}

// ---------------------------------------------------------------------------------------------
// Controls

void TweenManager::PlayOf(const TweenHandle& h, int how) {
  const Slot slot = ResolveTopLevel(h, how == 1 ? "Pause" : "Play");
  if (slot == kNoSlot) return;
  TweenHot& hot = m_Pool.Hot(slot);
  // 0 plays, 1 pauses and 2 flips the current state.
  bool play = how == 0 || (how == 2 && (hot.flags & Flag::Playing) == 0);
  // A complete tween plays again only through Restart (or Rewind, then Play).
  SetFlag(hot.flags, Flag::Playing, play && (hot.flags & Flag::Complete) == 0);
}

// Goes back to the beginning without raising item or step callbacks. Started stays set, so a
// restart replays from the start value taken the first time and does not raise OnStart again.
void TweenManager::RewindOf(const TweenHandle& h, bool includeDelay, bool andPlay) {
  const Slot slot = ResolveTopLevel(h, andPlay ? "Restart" : "Rewind");
  if (slot == kNoSlot) return;
  BusyScope busy(*this);
  TweenHot& hot = m_Pool.Hot(slot);
  // Ends a move that may be in progress further up the stack, for example when OnComplete restarts
  // its own tween.
  ++m_Pool.Cold(slot).serial;
  const Pass pass = PassFor(slot, false);
  if ((hot.flags & Flag::Started) != 0) {
    const LoopCursor from{hot.completedLoops, hot.position};
    if (hot.kind == TweenKind::Sequence) {
      // Plays the layout backwards to its beginning so the children are undone in order; setting
      // the cursor alone would leave their values where they were.
      if (!MoveSequence(slot, from, {}, pass)) return;
    } else if (!TargetAlive(slot)) {
      KillSlot(slot, true);
      return;
    }
    hot.completedLoops = 0;
    hot.position = 0.0f;
    // Must come before Render, which shows a zero-length tween at its end while Complete is set.
    hot.flags &= ~Flag::Complete;
    if (hot.kind != TweenKind::Sequence) Render(slot);
    if (!Intact(pass)) return;
  }
  hot.completedLoops = 0;
  hot.position = 0.0f;
  hot.flags &= ~Flag::Complete;
  // Callbacks at time zero are to fire again on the next run.
  hot.flags |= Flag::LegStart;
  // Without includeDelay the delay state stays as it is: a tween past its delay starts moving at
  // once, and one still waiting keeps the time it has waited.
  if (includeDelay) {
    hot.delayElapsed = 0.0f;
    if (hot.delay > 0.0f) hot.flags |= Flag::Waiting;
  }
  SetFlag(hot.flags, Flag::Playing, andPlay);
}

void TweenManager::CompleteOf(const TweenHandle& h) {
  const Slot slot = ResolveTopLevel(h, "Complete");
  if (slot == kNoSlot) return;
  BusyScope busy(*this);
  CompleteSlot(slot);
}

void TweenManager::CompleteSlot(Slot slot) {
  TweenHot& hot = m_Pool.Hot(slot);
  // Passes only when Alive is set and Complete is not, so completing twice raises nothing the
  // second time.
  if ((hot.flags & (Flag::Alive | Flag::Complete)) != Flag::Alive) return;
  if (hot.loops < 0) {
    KillSlot(slot, false);  // an endless tween has no end to go to: it stops where it stands
    return;
  }
  ++m_Pool.Cold(slot).serial;
  const Pass pass = PassFor(slot, true);
  hot.flags |= Flag::Touched;
  hot.flags &= ~Flag::Waiting;
  // Skips what is left of the delay. The elapsed time is set as if it had been waited out, so it
  // agrees with the cleared Waiting flag.
  hot.delayElapsed = hot.delay;
  if ((hot.flags & Flag::Started) == 0 && !Startup(slot, pass)) return;
  const LoopCursor cursor{hot.completedLoops, hot.position};
  MoveTopLevel(slot, TweenTimeline::ToEnd(cursor, hot.duration, hot.loops), pass);
}

void TweenManager::KillOf(const TweenHandle& h, bool complete) {
  const Slot slot = ResolveTopLevel(h, "Kill");
  if (slot == kNoSlot) return;
  BusyScope busy(*this);
  if (complete) CompleteSlot(slot);
  // Completion may already have auto-killed the tween, in which case this does nothing. The open
  // scope ensures that the slot has not gone to another tween in between.
  KillSlot(slot, false);
}

// Jumps to a time counted without the delay. The move itself is silent, but arriving at the end
// still completes the tween, with OnComplete and auto-kill.
void TweenManager::GotoOf(const TweenHandle& h, float seconds, bool andPlay) {
  const Slot slot = ResolveTopLevel(h, "Goto");
  if (slot == kNoSlot) return;
  BusyScope busy(*this);
  TweenHot& hot = m_Pool.Hot(slot);
  ++m_Pool.Cold(slot).serial;
  const Pass pass = PassFor(slot, false);
  hot.flags |= Flag::Touched;
  hot.flags &= ~Flag::Waiting;
  hot.delayElapsed = hot.delay;
  if ((hot.flags & Flag::Started) == 0 && !Startup(slot, pass)) return;
  // Not-a-number is taken as the start.
  const auto step =
      TweenTimeline::At(std::isnan(seconds) ? 0.0f : seconds, hot.duration, hot.loops);
  const bool wasComplete = (hot.flags & Flag::Complete) != 0;
  const LoopCursor from{hot.completedLoops, hot.position};
  if (hot.kind != TweenKind::Sequence && !TargetAlive(slot)) {
    KillSlot(slot, true);
    return;
  }
  hot.completedLoops = step.cursor.completedLoops;
  hot.position = step.cursor.position;
  // Going back from the end clears Complete, which lets the tween play on from there.
  SetFlag(hot.flags, Flag::Complete, step.reachedEnd);
  if (hot.kind == TweenKind::Sequence) {
    if (!MoveSequence(slot, from, step.cursor, pass)) return;
  } else {
    Render(slot);
  }
  if (!Intact(pass)) return;
  // Set before completion is handled, because FinishCompletion clears Playing again when the end
  // was reached.
  SetFlag(hot.flags, Flag::Playing, andPlay);
  // The silent pass has done its part; a fresh one with callbacks enabled is handed to the
  // completion.
  if (step.reachedEnd) FinishCompletion(slot, PassFor(slot, true), wasComplete);
}

// ---------------------------------------------------------------------------------------------
// Killing

void TweenManager::KillSlot(Slot slot, bool quiet) {
  TweenHot& hot = m_Pool.Hot(slot);
  if ((hot.flags & Flag::Alive) == 0) return;
  TweenCold& cold = m_Pool.Cold(slot);
  // Cleared before OnKill runs, so a kill made from inside that callback returns at the check
  // above.
  hot.flags &= ~(Flag::Alive | Flag::Playing);
  cold.generation = TweenPool::NextGeneration(cold.generation);
  ++cold.serial;
  m_PendingRelease.push_back(slot);
  m_OrderDirty = true;
  if (hot.kind == TweenKind::Sequence) {
    // Children go first, so their OnKill callbacks run before that of the sequence.
    for (const SequenceItem& item : cold.items) {
      if (item.slot != kNoSlot) KillSlot(item.slot, quiet);
    }
  }
  if (!quiet && cold.onKill) cold.onKill();
}

// Searches a tween and everything nested in it, at any depth. A match on one child therefore
// counts for the whole top-level sequence.
template <class Match>
bool TweenManager::Holds(Slot slot, const Match& match) const {
  if (match(slot)) return true;
  if (m_Pool.Hot(slot).kind != TweenKind::Sequence) return false;
  for (const SequenceItem& item : m_Pool.Cold(slot).items) {
    if (item.slot != kNoSlot && Holds(item.slot, match)) return true;
  }
  return false;
}

// Kills the top-level tweens that match and returns how many there were; a sequence counts as one,
// whatever it contains.
template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  BusyScope busy(*this);
  int killed = 0;
  // Tweens created by callbacks during the kill land past `count` and are spared.
  const std::size_t count = m_Order.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Slot slot = m_Order[i];
    // Read anew for each entry, because callbacks of earlier kills may have killed this one, which
    // then is not counted.
    const std::uint32_t flags = m_Pool.Hot(slot).flags;
    if ((flags & Flag::Alive) == 0 || (flags & Flag::TopLevel) == 0 || !match(slot)) continue;
    ++killed;
    if (complete) CompleteSlot(slot);
    KillSlot(slot, false);
  }
  return killed;
}

int TweenManager::Kill(int id, bool complete) {
  const auto hasId = [this, id](Slot s) {
    return (m_Pool.Hot(s).flags & Flag::HasId) != 0 && m_Pool.Cold(s).id == id;
  };
  return KillWhere([&](Slot s) { return Holds(s, hasId); }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Null is not a target to search by; it would otherwise match tweens whose stored target is
  // null.
  if (target == nullptr) return 0;
  const auto hasTarget = [this, target](Slot s) { return m_Pool.Cold(s).target == target; };
  return KillWhere([&](Slot s) { return Holds(s, hasTarget); }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](Slot) { return true; }, complete);
}

int TweenManager::KillAllExcept(std::initializer_list<int> ids, bool complete) {
  return KillAllExcept(std::span<const int>(ids.begin(), ids.size()), complete);
}

// A sequence is spared as a whole when it or something nested in it carries one of the ids.
int TweenManager::KillAllExcept(std::span<const int> ids, bool complete) {
  const auto excluded = [this, ids](Slot s) {
    if ((m_Pool.Hot(s).flags & Flag::HasId) == 0) return false;
    return std::find(ids.begin(), ids.end(), m_Pool.Cold(s).id) != ids.end();
  };
  return KillWhere([&](Slot s) { return !Holds(s, excluded); }, complete);
}

// Paused tweens, and completed ones kept without auto-kill, count too: being alive is what matters
// here, not moving.
bool TweenManager::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  const auto hasTarget = [this, target](Slot s) { return m_Pool.Cold(s).target == target; };
  for (const Slot slot : m_Order) {
    const std::uint32_t flags = m_Pool.Hot(slot).flags;
    if ((flags & Flag::Alive) != 0 && (flags & Flag::TopLevel) != 0 && Holds(slot, hasTarget)) {
      return true;
    }
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const Slot slot : m_Order) {
    // The list may still hold killed or nested entries until the next Flush, so its size is not
    // the answer.
    const std::uint32_t flags = m_Pool.Hot(slot).flags;
    if ((flags & Flag::Alive) != 0 && (flags & Flag::TopLevel) != 0) ++count;
  }
  return count;
}

void TweenManager::Flush() {
  // Dropping a callback can run user destructors that call back in: keep them deferred too, and
  // never release a slot still listed as top-level.
  ++m_Busy;
  // The order list is cleaned first and checked again after each release, since a release can run
  // code that kills more tweens.
  while (m_OrderDirty || !m_PendingRelease.empty()) {
    if (m_OrderDirty) {
      // Cleared before erasing rather than after, so that a later change marks the list again.
      m_OrderDirty = false;
      std::erase_if(m_Order, [this](Slot s) {
        const std::uint32_t flags = m_Pool.Hot(s).flags;
        return (flags & Flag::Alive) == 0 || (flags & Flag::TopLevel) == 0;
      });
      continue;
    }
    const Slot slot = m_PendingRelease.back();
    // Taken off the list before the release, because destructors run by Release may add entries to
    // this same vector.
    m_PendingRelease.pop_back();
    m_Pool.Release(slot);
  }
  --m_Busy;
}

}  // namespace Engine::Tweening
