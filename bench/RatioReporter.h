// The console output of a benchmark run, keeping each benchmark's real time per iteration so the
// program can print ratios measured in that same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        m_Times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // The time per iteration of that benchmark, 0 when it did not run.
  double Time(const std::string& name) const {
    auto it = m_Times.find(name);
    return it == m_Times.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> m_Times;
};

}  // namespace Bench
