// Events stamped and handed to the current sink.
#include "engine/analytics/AnalyticsService.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/analytics/IAnalyticsSink.h"

namespace Engine::Analytics {
namespace {

// Stamps each event with the wall-clock time, session and service name, then passes it to one
// process-wide sink. The sink lives in a mutex-guarded slot that starts empty, and events sent
// while it is empty are dropped.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Returns a bare reference without locking, so callers must hold SinkMutex() for as long as they
// use it.
std::shared_ptr<IAnalyticsSink>& SinkSlot() {
  static std::shared_ptr<IAnalyticsSink> sink;
  return sink;
}

}  // namespace

std::shared_ptr<IAnalyticsSink> IAnalyticsSink::Current() {
  std::lock_guard lock(SinkMutex());
  return SinkSlot();
}

void IAnalyticsSink::SetCurrent(std::shared_ptr<IAnalyticsSink> i_Sink) {
  std::shared_ptr<IAnalyticsSink> previous;
  {
    std::lock_guard lock(SinkMutex());
    previous = std::exchange(SinkSlot(), std::move(i_Sink));
  }
  // Outside the lock: closing a store drains its queue.
  previous.reset();
}

const std::string& AnalyticsService::SessionId() {
  // Built once, on the first call, so the time in the id is that of the first use and every later
  // event shares it.
  static const std::string id = [] {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text) + "-" + std::to_string(getpid());
  }();
  return id;
}

void AnalyticsService::Send(const std::string& i_EventName,
                            const nlohmann::ordered_json& i_Params) const {
  // This owning copy keeps the sink alive through Record even if SetCurrent swaps it out on
  // another thread meanwhile.
  const std::shared_ptr<IAnalyticsSink> sink = IAnalyticsSink::Current();
  if (!sink) return;
  AnalyticsEvent event;
  event.TimeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  event.Session = SessionId();
  event.Service = m_Name;
  event.Name = i_EventName;
  // Replacement characters instead of an exception for text that is not UTF-8.
  event.Params = i_Params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  sink->Record(std::move(event));
}

}  // namespace Engine::Analytics
