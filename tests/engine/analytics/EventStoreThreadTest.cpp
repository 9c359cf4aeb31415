// The events store and its writer thread: what goes in comes back exactly (parameters bound,
// never spliced into SQL), counts and time filters, a damaged file set aside, and a store that
// cannot be written reported without hanging its owner.
#include "engine/analytics/EventStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/storage/ScratchDir.h"

namespace Engine::Analytics {
namespace {

// Every event gets the same session string, so the tests vary only the time, service, name and
// parameters. The strings are taken by value and moved into the event.
AnalyticsEvent Make(std::int64_t i_Time, std::string i_Service, std::string i_Name,
                    std::string i_Params = "{}") {
  return AnalyticsEvent{i_Time, "session-1", std::move(i_Service), std::move(i_Name),
                        std::move(i_Params)};
}

TEST(EventStoreThreadTest, EventsComeBackExactlyInOrderAndCountedPerServiceAndName) {
  Testing::ScratchDir dir;
  const auto file = dir / "events.sqlite";
  // The times rise in steps of 1000, so order can be checked by index and a time filter can cut
  // between two events. The first and third share service and name, which makes four events but
  // three groups.
  const std::vector<AnalyticsEvent> written{
      Make(1000, "Facebook", "LevelStarted", R"({"LevelId":"01"})"),
      // Text that would break a statement built by concatenation.
      Make(2000, "AppsFlyer", "x'); DROP TABLE events; --", R"({"q":"it's \"quoted\""})"),
      Make(3000, "Facebook", "LevelStarted", "{}"),
      Make(4000, "AppMetrica", "line\nbreak \xC3\xA9", R"({"level":1})"),
  };
  {
    // The inner scope destroys the store before the file is read, so the checks below see what
    // reached the disk and not what a live store still holds.
    EventStore store(file);
    for (const AnalyticsEvent& event : written) store.Record(event);
    // Recording hands events to the writer thread, so the acknowledged count is compared only
    // after the flush has returned true.
    ASSERT_TRUE(store.FlushFor(std::chrono::seconds(10)));
    EXPECT_EQ(store.AcknowledgedCount(), written.size());
    EXPECT_TRUE(store.TakeProblems().empty());
  }
  std::string error;
  const auto events = EventStore::Read(file, 0, error);
  ASSERT_TRUE(events) << error;
  // A fatal check, because the loop below indexes the events read by the positions of those
  // written.
  ASSERT_EQ(events->size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    const AnalyticsEvent& event = (*events)[i].Event;
    EXPECT_EQ(event.TimeMs, written[i].TimeMs);
    EXPECT_EQ(event.Session, written[i].Session);
    EXPECT_EQ(event.Service, written[i].Service);
    EXPECT_EQ(event.Name, written[i].Name);
    EXPECT_EQ(event.Params, written[i].Params);
  }

  // 2500 falls between the second and third events, so those at 3000 and 4000 remain.
  const auto later = EventStore::Read(file, 2500, error);
  ASSERT_TRUE(later);
  ASSERT_EQ(later->size(), 2u);
  EXPECT_EQ(later->front().Event.TimeMs, 3000);

  const auto counts = EventStore::Summarize(file, 0, error);
  ASSERT_TRUE(counts) << error;
  // The groups come sorted by service: AppMetrica with one event, AppsFlyer with one, then
  // Facebook with its two LevelStarted events merged into one row.
  ASSERT_EQ(counts->size(), 3u);
  EXPECT_EQ((*counts)[0].Service, "AppMetrica");
  EXPECT_EQ((*counts)[1].Service, "AppsFlyer");
  EXPECT_EQ((*counts)[2].Service, "Facebook");
  EXPECT_EQ((*counts)[2].Name, "LevelStarted");
  EXPECT_EQ((*counts)[2].Events, 2);
}

TEST(EventStoreThreadTest, ReopeningAppendsToTheSameStore) {
  Testing::ScratchDir dir;
  const auto file = dir / "events.sqlite";
  // The second pass opens the file the first one left. Its event has time 1 and the first has time
  // 0, so reading from 0 also shows that the lower bound is inclusive.
  for (int run = 0; run < 2; ++run) {
    EventStore store(file);
    store.Record(Make(run, "GameAnalytics", "run" + std::to_string(run)));
  }  // the destructor writes what is queued
  std::string error;
  const auto events = EventStore::Read(file, 0, error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 2u);
  EXPECT_EQ((*events)[1].Event.Name, "run1");
}

TEST(EventStoreThreadTest, ADamagedFileIsSetAsideAndAFreshStoreTakesItsPlace) {
  Testing::ScratchDir dir;
  const auto file = dir / "events.sqlite";
  // One repeated byte lacks the header that SQLite expects at the start of a database file.
  const std::string garbage(8192, '\x5a');
  Testing::WriteBytes(file, garbage);
  EventStore store(file);
  store.Record(Make(1, "Facebook", "after"));
  // A successful flush means the fresh file has taken the event, so the damaged one has been moved
  // and reported by the time both are checked.
  ASSERT_TRUE(store.FlushFor(std::chrono::seconds(10)));
  const auto moved = store.MovedAside();
  ASSERT_FALSE(moved.empty());
  EXPECT_NE(moved.front().filename().string().find("events.sqlite.corrupt-"), std::string::npos);
  // The moved file must hold the same bytes as before, so setting it aside loses nothing that
  // might be recovered.
  EXPECT_EQ(Testing::ReadBytes(moved.front()), garbage);
  const auto problems = store.TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("moved it to"), std::string::npos);
  std::string error;
  const auto events = EventStore::Read(file, 0, error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 1u);
}

TEST(EventStoreThreadTest, AStoreThatCannotBeMadeIsReportedAndNeverHangsItsOwner) {
  Testing::ScratchDir dir;
  // A regular file where the folder should be: nothing can be created under it.
  Testing::WriteBytes(dir / "blocked", "not a folder");
  const auto start = std::chrono::steady_clock::now();
  {
    EventStore store(dir / "blocked" / "events.sqlite");
    store.Record(Make(1, "Facebook", "lost"));
    // With nowhere to write, the flush gives up after its 300 ms and returns false, and the event
    // stays unacknowledged.
    EXPECT_FALSE(store.FlushFor(std::chrono::milliseconds(300)));
    EXPECT_EQ(store.AcknowledgedCount(), 0u);
    const auto problems = store.TakeProblems();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("cannot use"), std::string::npos);
    EXPECT_TRUE(store.MovedAside().empty());
  }
  // Measured after the scope closes, so the limit covers the destructor as well as the 300 ms
  // wait, with an event that could not be written.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Reading a store that is not there says so.
  std::string error;
  // A missing file gives no result at all, which tells it apart from a store that holds no events.
  EXPECT_FALSE(EventStore::Read(dir / "none.sqlite", 0, error));
  EXPECT_NE(error.find("no events store"), std::string::npos);
}

}  // namespace
}  // namespace Engine::Analytics
