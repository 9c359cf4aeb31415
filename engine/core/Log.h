// The engine's log: levelled messages to standard error, switchable as a whole, with sinks and an
// assertion hook that tests can replace.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  using AssertHandler = std::function<void(std::string_view message, const char* file, int line)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // The game's debug switch drives this; when off nothing is written at any level.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Replaces where messages go (tests capture them); an empty sink restores standard error.
  static void SetSink(Sink sink);

  // Called by GG_ASSERT on a broken invariant. The default handler logs and aborts; tests install
  // one that records or throws.
  static void SetAssertHandler(AssertHandler handler);
  static void AssertFailed(std::string_view message, const char* file, int line);

  // Restores the defaults: enabled, standard error, aborting asserts.
  static void ResetForTests();
};

}  // namespace Engine

#define GG_ASSERT(cond, message)                                             \
  do {                                                                       \
    if (!(cond)) ::Engine::Log::AssertFailed((message), __FILE__, __LINE__); \
  } while (false)
