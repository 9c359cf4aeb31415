// A sink that keeps every event in memory, installed as the current sink while it lives, with
// look-ups by service and name for assertions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/IAnalyticsSink.h"

namespace GameTests {

class RecordingSink final : public Engine::Analytics::IAnalyticsSink {
 public:
  struct Row {
    std::string Service;
    std::string Name;
    nlohmann::ordered_json Params;
  };

  void Record(Engine::Analytics::AnalyticsEvent i_Event) override {
    m_Rows.push_back(
        {i_Event.Service, i_Event.Name, nlohmann::ordered_json::parse(i_Event.Params)});
  }

  const std::vector<Row>& Rows() const { return m_Rows; }
  void Clear() { m_Rows.clear(); }
  std::vector<Row> Of(const std::string& i_Service) const {
    std::vector<Row> rows;
    for (const Row& row : m_Rows) {
      if (row.Service == i_Service) rows.push_back(row);
    }
    return rows;
  }
  // "Service/Name" of every row, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Row& row : m_Rows) names.push_back(row.Service + "/" + row.Name);
    return names;
  }

  // Installs a fresh recorder as the current sink; it stays until another is installed.
  static std::shared_ptr<RecordingSink> Install() {
    auto sink = std::make_shared<RecordingSink>();
    Engine::Analytics::IAnalyticsSink::SetCurrent(sink);
    return sink;
  }

 private:
  std::vector<Row> m_Rows;
};

}  // namespace GameTests
