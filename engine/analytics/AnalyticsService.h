// One outside analytics service as the game talks to it: every event it is sent becomes one row
// of the current sink, stamped with the wall-clock time, this run's session and the service's
// name. The services' own batching and delivery are theirs; this is what they were told.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine::Analytics {

class AnalyticsService final {
 public:
  explicit AnalyticsService(std::string i_Name) : m_Name(std::move(i_Name)) {}

  const std::string& Name() const { return m_Name; }
  // Sends one event with its parameters (a JSON object, kept in the order given).
  void Send(const std::string& i_EventName,
            const nlohmann::ordered_json& i_Params = nlohmann::ordered_json::object()) const;

  // This run of the game: its start (UTC) and the process id, e.g. "20261230T005133Z-4242".
  static const std::string& SessionId();

 private:
  std::string m_Name;
};

}  // namespace Engine::Analytics
