// The log's switch, sink and assertion hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// Sends log lines to a local vector, drops one while logging is switched off, and catches a failed
// assertion in a handler.
TEST(LogTest, SwitchSinkAndAssertHook) {
  std::vector<std::string> lines;
  Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view m) {
    lines.push_back(std::to_string(static_cast<int>(level)) + ":" + std::string(m));
  });
  Engine::Log::Warning("one");
  Engine::Log::SetEnabled(false);
  Engine::Log::Error("hidden");
  Engine::Log::SetEnabled(true);
  Engine::Log::Info("two");
  EXPECT_EQ(lines, (std::vector<std::string>{"1:one", "0:two"}));

  std::string assertion;
  Engine::Log::SetAssertHandler(
      [&](std::string_view m, const char*, int) { assertion = std::string(m); });
  GG_ASSERT(1 + 1 == 3, "arithmetic broke");
  EXPECT_EQ(assertion, "arithmetic broke");
  // The sink and the assertion handler refer to this test's locals, so neither may stay installed
  // after it returns.
  Engine::Log::ResetForTests();
}

}  // namespace
