// Routines: cooperative coroutines owned by a component and resumed once per frame, after Update.
// A routine runs synchronously up to its first wait. Waits: NextFrame(), Frames(n), Seconds(s) in
// scaled time (never ends while the time scale is 0), RealSeconds(s), Until(pred), While(pred), and
// `co_await` of another routine, which runs at once and resumes the caller when it finishes.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace Engine {

// What a suspended routine waits for; checked by the scheduler once per frame.
struct RoutineWait {
  enum class Kind { None, Frames, ScaledSeconds, RealSeconds, Until, While };
  Kind kind = Kind::None;
  uint64_t startFrame = 0;  // frame in which the wait began; nothing resumes in that frame
  uint64_t frames = 0;      // Frames
  double until = 0.0;       // target scaled or real time
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using CoroutineHandle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    promise_type* child = nullptr;          // the routine this one awaits, if any
    coro::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    bool done = false;

    Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(CoroutineHandle h) noexcept {
        h.promise().done = true;
        if (auto next = h.promise().continuation) return next;
        return coro::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // The innermost routine of the await chain: the one whose wait decides.
    promise_type& Leaf() {
      promise_type* p = this;
      while (p->child != nullptr) p = p->child;
      return *p;
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      m_Coroutine = std::exchange(other.m_Coroutine, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool IsValid() const { return static_cast<bool>(m_Coroutine); }
  bool IsDone() const { return !m_Coroutine || m_Coroutine.promise().done; }
  promise_type& Promise() const { return m_Coroutine.promise(); }
  CoroutineHandle Coroutine() const { return m_Coroutine; }

  // Awaiting a routine from another: the child runs now; the caller resumes when it finishes.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(CoroutineHandle h) : m_Coroutine(h) {}
  void Destroy() {
    if (m_Coroutine) m_Coroutine.destroy();
    m_Coroutine = {};
  }
  CoroutineHandle m_Coroutine;
};

struct Routine::ChildAwaiter {
  Routine child;
  promise_type* parent = nullptr;
  bool await_ready() const noexcept { return child.IsDone(); }
  coro::coroutine_handle<> await_suspend(Routine::CoroutineHandle caller) noexcept {
    parent = &caller.promise();
    parent->child = &child.Promise();
    child.Promise().continuation = caller;
    return child.Coroutine();
  }
  void await_resume() noexcept {
    if (parent != nullptr) parent->child = nullptr;
  }
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this), nullptr};
}

namespace detail {

// Base of the wait awaitables: records the wait in the awaiting routine's promise.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroutineHandle h) noexcept;
  void await_resume() const noexcept;
};

}  // namespace detail

// Resumes in the next frame, after Update.
detail::WaitAwaiter NextFrame();
// Resumes after n frames (n <= 0 behaves as 1).
detail::WaitAwaiter Frames(int n);
// Resumes once `seconds` of scaled game time have passed (never while the time scale is 0).
detail::WaitAwaiter Seconds(float seconds);
// Resumes once `seconds` of real (unscaled) time have passed.
detail::WaitAwaiter RealSeconds(float seconds);
// Resumes in the first later frame in which the predicate holds.
detail::WaitAwaiter Until(std::function<bool()> predicate);
// Resumes in the first later frame in which the predicate no longer holds.
detail::WaitAwaiter While(std::function<bool()> predicate);

}  // namespace Engine
