// `events`: the stored events as text or JSON Lines, their counts per service and name, the time
// filter, and the answers when there is no store, a damaged one, or a bad --since.
#include "app/EventsCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/analytics/EventStore.h"
#include "tests/engine/storage/ScratchDir.h"

namespace GlyphGauntlet {
namespace {

using Engine::Analytics::AnalyticsEvent;

// Runs the events command in-process on a store in a scratch folder and checks its exit code,
// standard output and standard error. The fixture records three events before each of its tests; a
// helper then calls the command with the chosen options and returns all three results together.
// Whole output strings are compared, so column order, separators and row order are part of what is
// pinned down. The store being written is a local object, destroyed before the command opens the
// same file.
struct Outcome {
  int Code;
  std::string Out;
  std::string Err;
};

Outcome Events(EventsOptions i_Options) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunEvents(i_Options, out, err);
  return {code, out.str(), err.str()};
}

class EventsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 2026-12-30T00:00:00Z and one hour later.
    Engine::Analytics::EventStore store(m_Dir / kEventsFileName);
    // The expected outputs below depend on these times: midnight, one hour (3,600,000 ms) later,
    // and 500 ms after that, which must print as 01:00:00.500Z.
    store.Record({k_Midnight, "s1", "Facebook", "LevelStarted", R"({"LevelId":"01"})"});
    store.Record(
        {k_Midnight + 3'600'000, "s1", "AppMetrica", "level_finish", R"({"result":"win"})"});
    store.Record({k_Midnight + 3'600'500, "s1", "Facebook", "LevelStarted", R"({"LevelId":"02"})"});
  }

  static constexpr std::int64_t k_Midnight = 1798588800000;
  Engine::Testing::ScratchDir m_Dir;
};

TEST_F(EventsCommandTest, ListsEventsAsTextOrJsonLinesSinceAGivenTime) {
  // The options are positional: the data folder, JSON output, summary, then the optional --since
  // text.
  const Outcome text = Events({m_Dir.Path(), false, false, std::nullopt});
  EXPECT_EQ(text.Code, 0) << text.Err;
  EXPECT_EQ(text.Out,
            "2026-12-30T00:00:00.000Z\ts1\tFacebook\tLevelStarted\t{\"LevelId\":\"01\"}\n"
            "2026-12-30T01:00:00.000Z\ts1\tAppMetrica\tlevel_finish\t{\"result\":\"win\"}\n"
            "2026-12-30T01:00:00.500Z\ts1\tFacebook\tLevelStarted\t{\"LevelId\":\"02\"}\n");

  // Three spellings of one instant, 00:30 UTC: 1798588800000 + 1,800,000 ms = 1798590600000. Each
  // drops the midnight event and keeps the two later ones.
  for (const std::string since : {"2026-12-30T00:30", "2026-12-30 00:30:00Z", "1798590600000"}) {
    SCOPED_TRACE(since);
    const Outcome json = Events({m_Dir.Path(), true, false, since});
    ASSERT_EQ(json.Code, 0) << json.Err;
    std::istringstream lines(json.Out);
    std::string line;
    std::vector<nlohmann::json> rows;
    while (std::getline(lines, line)) rows.push_back(nlohmann::json::parse(line));
    // Must stop the test on a mismatch, because the checks after it index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["service"], "AppMetrica");
    EXPECT_EQ(rows[0]["params"]["result"], "win");
    EXPECT_EQ(rows[1]["time"], "2026-12-30T01:00:00.500Z");
  }
}

TEST_F(EventsCommandTest, SummaryCountsPerServiceAndEvent) {
  const Outcome text = Events({m_Dir.Path(), false, true, std::nullopt});
  EXPECT_EQ(text.Code, 0);
  // Facebook was recorded first and has the higher count, yet AppMetrica comes first: rows follow
  // neither recording order nor descending count.
  EXPECT_EQ(text.Out, "1\tAppMetrica\tlevel_finish\n2\tFacebook\tLevelStarted\n");
  // The bound equals the second event's time exactly, so this shows that --since is inclusive;
  // Facebook falls from 2 to 1. The JSON summary is one array, not one object per line.
  const Outcome json = Events({m_Dir.Path(), true, true, "2026-12-30T01:00:00"});
  EXPECT_EQ(json.Out,
            "[{\"service\":\"AppMetrica\",\"name\":\"level_finish\",\"count\":1},"
            "{\"service\":\"Facebook\",\"name\":\"LevelStarted\",\"count\":1}]\n");
}

TEST_F(EventsCommandTest, NoStoreADamagedOneAndABadTimeEachGetTheirAnswer) {
  Engine::Testing::ScratchDir empty;
  const Outcome none = Events({empty.Path(), false, false, std::nullopt});
  // A missing store is a normal answer: exit 0 with the notice on standard error, so a script
  // reading standard output gets no rows. A bad time exits with 2 and an unreadable store with 1.
  EXPECT_EQ(none.Code, 0);
  EXPECT_TRUE(none.Out.empty());
  EXPECT_NE(none.Err.find("no events recorded yet"), std::string::npos);

  for (const std::string since : {"yesterday", "2026-13-01", "2026-12-30T25:00", ""}) {
    const Outcome bad = Events({m_Dir.Path(), false, false, since});
    EXPECT_EQ(bad.Code, 2) << since;
    EXPECT_NE(bad.Err.find("--since"), std::string::npos);
  }

  Engine::Testing::ScratchDir damaged;
  const std::string garbage(4096, 'x');
  Engine::Testing::WriteBytes(damaged / kEventsFileName, garbage);
  const Outcome broken = Events({damaged.Path(), false, false, std::nullopt});
  EXPECT_EQ(broken.Code, 1);
  EXPECT_NE(broken.Err.find("cannot read the events store"), std::string::npos);
  // A reader never repairs: the file is left as it was for the game to set aside.
  EXPECT_EQ(Engine::Testing::ReadBytes(damaged / kEventsFileName), garbage);
}

TEST(EventsCommandTextTest, AValueCannotForgeAColumnOrARow) {
  Engine::Testing::ScratchDir dir;
  {
    Engine::Analytics::EventStore store(dir / kEventsFileName);
    // Each tab or newline inside a value must come out as one '?'. Left alone, the newline in the
    // name would start a second row reading like a genuine 2026 event.
    store.Record({0, "s\n1", "Apps\tFlyer", "ad_show\n2026-01-01\tfake", "{}"});
  }
  const Outcome text = Events({dir.Path(), false, false, std::nullopt});
  EXPECT_EQ(text.Out, "1970-01-01T00:00:00.000Z\ts?1\tApps?Flyer\tad_show?2026-01-01?fake\t{}\n");
}

}  // namespace
}  // namespace GlyphGauntlet
