// A process recording events killed with SIGKILL at random moments: every event whose flush had
// returned is in the file, whole, and the file passes SQLite's integrity check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>

#include "engine/analytics/EventStore.h"
#include "tests/engine/storage/KillHarness.h"
#include "tests/engine/storage/ScratchDir.h"

namespace Engine::Analytics {
namespace {

std::string Params(int i_Seq) {
  return "{\"seq\":" + std::to_string(i_Seq) + ",\"pad\":\"" +
         std::string(static_cast<std::size_t>(i_Seq % 700), 'p') + "\"}";
}

// Records events in bursts; after each burst's flush returned, reports the last one through the
// pipe. Keeps going until killed.
[[noreturn]] void RecordUntilKilled(const std::filesystem::path& i_File, int i_First,
                                    int i_PipeOut) {
  EventStore store(i_File);
  for (int seq = i_First;;) {
    const int burst = 1 + seq % 37;
    for (int i = 0; i < burst; ++i, ++seq) {
      store.Record({seq, "child", "Kill", "burst", Params(seq)});
    }
    if (!store.FlushFor(std::chrono::seconds(30))) _exit(3);
    const int last = seq - 1;
    if (write(i_PipeOut, &last, sizeof last) != static_cast<ssize_t>(sizeof last)) _exit(4);
  }
}

TEST(EventStoreKillTest, AcknowledgedEventsSurviveSigkill) {
  Testing::ScratchDir dir;
  const auto file = dir / "events.sqlite";
  std::mt19937 random(99);
  std::uniform_int_distribution<int> delayUs(0, 25'000);
  int next = 0;
  int acknowledgedTotal = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Testing::KilledWriter writer = Testing::KillWriterAtRandom(
        [&](int i_PipeOut) { RecordUntilKilled(file, next, i_PipeOut); },
        std::chrono::microseconds(delayUs(random)));
    ASSERT_TRUE(writer.IsKilled) << "the recorder stopped by itself with " << writer.ExitCode;
    ASSERT_FALSE(writer.Acknowledged.empty()) << "the recorder ended before its first flush";
    int lastAcknowledged = next - 1;
    for (int value : writer.Acknowledged) {
      acknowledgedTotal += value - lastAcknowledged;
      lastAcknowledged = value;
    }

    ASSERT_EQ(Testing::IntegrityCheck(file), "ok");
    std::string error;
    const auto events = EventStore::Read(file, 0, error);
    ASSERT_TRUE(events) << error;
    std::set<std::int64_t> stored;
    for (const EventStore::StoredEvent& event : *events) {
      // Whole rows only: each one's parameters are the ones recorded for its number.
      ASSERT_EQ(event.Event.Params, Params(static_cast<int>(event.Event.TimeMs)));
      stored.insert(event.Event.TimeMs);
    }
    for (int seq = 0; seq <= lastAcknowledged; ++seq) {
      ASSERT_TRUE(stored.count(seq)) << "acknowledged event " << seq << " is missing";
    }
    // The next recorder starts after everything this one got into the file.
    next = stored.empty() ? 0 : static_cast<int>(*stored.rbegin()) + 1;
  }
  EXPECT_GT(acknowledgedTotal, 50) << "the kills must land among the writes";
}

}  // namespace
}  // namespace Engine::Analytics
