// Records every message of the engine's log while it lives, so a test can check what was reported.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Testing {

class LogCapture final {
 public:
  LogCapture() {
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view message) {
      m_Messages.emplace_back(level, std::string(message));
    });
  }
  ~LogCapture() { Log::ResetForTests(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::pair<LogLevel, std::string>>& Messages() const { return m_Messages; }

  std::vector<std::string> Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& [l, text] : m_Messages) {
      if (l == level) texts.push_back(text);
    }
    return texts;
  }

 private:
  std::vector<std::pair<LogLevel, std::string>> m_Messages;
};

}  // namespace Engine::Testing
