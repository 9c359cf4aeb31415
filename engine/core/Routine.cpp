// The wait awaitables: each records when it began in the routine's promise.
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
  // Game logic never throws; a routine that does is ended here rather than taking the frame down.
  Log::Error("a routine ended with an exception; it was stopped");
  done = true;
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::CoroutineHandle h) noexcept {
  wait.startFrame = Time::frameCount();
  if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.until += Time::timeAsDouble();
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += Time::realtimeAsDouble();
  h.promise().wait = std::move(wait);
}

void WaitAwaiter::await_resume() const noexcept {}

}  // namespace detail

detail::WaitAwaiter NextFrame() { return Frames(1); }

detail::WaitAwaiter Frames(int n) {
  detail::WaitAwaiter a;
  a.wait.kind = RoutineWait::Kind::Frames;
  a.wait.frames = n <= 0 ? 1 : static_cast<uint64_t>(n);
  return a;
}

detail::WaitAwaiter Seconds(float seconds) {
  detail::WaitAwaiter a;
  a.wait.kind = RoutineWait::Kind::ScaledSeconds;
  a.wait.until = seconds;
  return a;
}

detail::WaitAwaiter RealSeconds(float seconds) {
  detail::WaitAwaiter a;
  a.wait.kind = RoutineWait::Kind::RealSeconds;
  a.wait.until = seconds;
  return a;
}

detail::WaitAwaiter Until(std::function<bool()> predicate) {
  detail::WaitAwaiter a;
  a.wait.kind = RoutineWait::Kind::Until;
  a.wait.predicate = std::move(predicate);
  return a;
}

detail::WaitAwaiter While(std::function<bool()> predicate) {
  detail::WaitAwaiter a;
  a.wait.kind = RoutineWait::Kind::While;
  a.wait.predicate = std::move(predicate);
  return a;
}

}  // namespace Engine
