// One event as an analytics service received it: when (wall clock, milliseconds since the Unix
// epoch, UTC), in which run of the game, for which service, its name and its parameters as one
// JSON object.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Analytics {

struct AnalyticsEvent {
  std::int64_t TimeMs = 0;
  std::string Session;
  std::string Service;
  std::string Name;
  // A JSON object ("{}" for none).
  std::string Params = "{}";
};

}  // namespace Engine::Analytics
