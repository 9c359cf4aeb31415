// The records one tween slot holds: a hot record read on every update (timing, ease, the start
// and change of the value, the typed setter), the target's liveness check (also read on every
// update, when set) and a cold record touched only when the tween starts, calls back or is
// configured (getter, end values, callbacks, target, sequence layout).
#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/ReentrantFunction.h"
#include "engine/tween/UpdatePass.h"

namespace Engine::Tweening {

// What a slot animates. Rotation and Jump carry Vector3 values with their own start-up and
// interpolation rules.
enum class TweenKind : std::uint8_t { Float, Vector2, Vector3, Color, Rotation, Jump, Sequence };

// How the value is read or written: *T through a pointer, a typed function pointer with a context,
// or a std::function held in the cold record.
enum class AccessMode : std::uint8_t { None, Pointer, Function, StdFunction };

// Function pointers of any signature are stored as this and cast back by the kind that stored
// them.
using ErasedFunction = void (*)();

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

namespace TweenFlag {
inline constexpr std::uint32_t Alive = 1u << 0;         // holds a tween that has not been killed
inline constexpr std::uint32_t TopLevel = 1u << 1;      // advanced by the manager, not a sequence
inline constexpr std::uint32_t Playing = 1u << 2;       // not paused
inline constexpr std::uint32_t Started = 1u << 3;       // start values captured, OnStart raised
inline constexpr std::uint32_t Waiting = 1u << 4;       // its delay is still running
inline constexpr std::uint32_t Complete = 1u << 5;      // stands at the end of its last loop
inline constexpr std::uint32_t Unscaled = 1u << 6;      // advanced by unscaled time
inline constexpr std::uint32_t Relative = 1u << 7;      // end value is an offset from the start
inline constexpr std::uint32_t AutoKill = 1u << 8;      // killed once complete
inline constexpr std::uint32_t HasFrom = 1u << 9;       // start value given, not read
inline constexpr std::uint32_t HasLiveness = 1u << 10;  // target liveness is checked
inline constexpr std::uint32_t HasOnUpdate = 1u << 11;  // an update callback is set
inline constexpr std::uint32_t Touched = 1u << 12;      // has been advanced or moved
inline constexpr std::uint32_t Locked = 1u << 13;       // sequence layout frozen
inline constexpr std::uint32_t LegStart = 1u << 14;     // next traversal includes its start point
inline constexpr std::uint32_t HasId = 1u << 15;
}  // namespace TweenFlag

struct TweenHot {
  std::uint32_t flags = 0;
  TweenKind kind = TweenKind::Float;
  UpdatePass pass = UpdatePass::Normal;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  AccessMode setterMode = AccessMode::None;
  float position = 0.0f;  // seconds into the current loop
  float duration = 0.0f;  // seconds of one loop
  std::int32_t completedLoops = 0;
  std::int32_t loops = 1;  // -1: endless
  float overshoot = Easing::kDefaultOvershoot;
  float period = Easing::kDefaultPeriod;
  ErasedFunction setter = nullptr;
  void* context = nullptr;  // the pointer target, the function's context or the std::function
  float delay = 0.0f;
  float delayElapsed = 0.0f;
  // Jump keeps its power in start[3] and its jump count in change[3].
  float start[4] = {};
  float change[4] = {};
};

// One entry of a sequence's layout: a nested tween (slot) or a callback (callback index).
struct SequenceItem {
  float start = 0.0f;
  float end = 0.0f;
  std::uint32_t slot = kNoSlot;
  std::int32_t callback = -1;
};

using GetterFunction =
    std::variant<std::monostate, std::function<float()>, std::function<Vector2()>,
                 std::function<Vector3()>, std::function<Color()>>;
using SetterFunction =
    std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                 std::function<void(Vector3)>, std::function<void(Color)>>;

// Whether the tween's target still exists; empty when the tween has no check.
using TweenLiveness = ReentrantFunction<bool()>;

struct TweenCold {
  std::uint32_t generation = 1;  // bumped when the tween is killed; handles compare it
  std::uint32_t serial = 0;      // bumped whenever the tween is moved or killed from outside
  std::int32_t id = 0;
  const void* target = nullptr;
  std::uint32_t parent = kNoSlot;  // the owning sequence of a nested tween

  AccessMode getterMode = AccessMode::None;
  ErasedFunction getter = nullptr;
  void* getterContext = nullptr;
  GetterFunction getterFunction;
  SetterFunction setterFunction;

  float endValue[4] = {};
  float fromValue[4] = {};

  ReentrantFunction<void()> onStart;
  ReentrantFunction<void()> onUpdate;
  ReentrantFunction<void()> onStepComplete;
  ReentrantFunction<void()> onComplete;
  ReentrantFunction<void()> onKill;
  ReentrantFunction<float(float)> customEase;

  // Sequences only.
  std::vector<SequenceItem> items;
  std::vector<std::function<void()>> itemCallbacks;
  float lastTweenStart = 0.0f;  // where Join places the next tween
  float sequenceLocal = 0.0f;   // the last rendered time of the layout
};

}  // namespace Engine::Tweening
