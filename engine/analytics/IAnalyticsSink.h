// Where the analytics services' events go. The services are adapters over one sink; the game's
// sink is the local events store, tests put a recorder in its place.
#pragma once

#include <memory>

#include "engine/analytics/AnalyticsEvent.h"

namespace Engine::Analytics {

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  // Takes the event; must not wait on a disk or a network (it is called inside a frame).
  virtual void Record(AnalyticsEvent i_Event) = 0;
  // Makes everything recorded so far durable before returning (the game is pausing or ending).
  virtual void Flush() {}

  // The sink every service writes to; none (events go nowhere) until one is installed.
  static std::shared_ptr<IAnalyticsSink> Current();
  static void SetCurrent(std::shared_ptr<IAnalyticsSink> i_Sink);
};

}  // namespace Engine::Analytics
