// Log output and the replaceable assertion hook.
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Engine {
namespace {

// The mutex guards sink and assertHandler; enabled is atomic so that Write can drop a message
// without locking.
struct LogState {
  std::mutex mutex;
  std::atomic<bool> enabled{true};
  Log::Sink sink;
  Log::AssertHandler assertHandler;
};

// Built on the first call, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (!s.enabled.load(std::memory_order_relaxed)) return;
  // Held while the sink runs, so sink calls never overlap, and a sink must not call Write or
  // SetSink itself.
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(level, message);
    return;
  }
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled); }
bool Log::IsEnabled() { return State().enabled.load(); }

void Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

void Log::SetAssertHandler(AssertHandler handler) {
  std::lock_guard lock(State().mutex);
  State().assertHandler = std::move(handler);
}

void Log::AssertFailed(std::string_view message, const char* file, int line) {
  AssertHandler handler;
  {
    // Copied under the lock but called after its release, so a handler may log, throw or replace
    // itself.
    std::lock_guard lock(State().mutex);
    handler = State().assertHandler;
  }
  if (handler) {
    // If the handler returns, execution continues past the failed assertion.
    handler(message, file, line);
    return;
  }
  // Bypasses Write, so the text appears even with logging disabled or a sink set.
  std::fprintf(stderr, "[assert] %s:%d: %.*s\n", file, line, static_cast<int>(message.size()),
               message.data());
  std::abort();
}

void Log::ResetForTests() {
  SetEnabled(true);
  SetSink({});
  SetAssertHandler({});
}

}  // namespace Engine
