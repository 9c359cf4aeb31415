// A writer killed at random moments: every write whose setter had returned is still there, and the
// file always passes SQLite's integrity check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/KillHarness.h"
#include "tests/engine/storage/ScratchDir.h"

namespace Engine {
namespace {

constexpr int k_Slots = 200;

std::string SlotKey(int i) { return "slot" + std::to_string(i % k_Slots); }

// Sizes from a few bytes to most of a page, so commits touch one page or several.
std::string Payload(int i) {
  std::string text = std::to_string(i) + ":";
  text.resize(text.size() + static_cast<std::size_t>((i * 37) % 3000),
              static_cast<char>('a' + i % 26));
  return text;
}

// Writes slot i, then the counter i, and reports i through the pipe once both setters returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file,
                                   PreferenceStore::Durability durability, int first, int pipeOut) {
  Log::SetEnabled(false);
  PreferenceStore store(file, durability);
  if (!store.IsPersistent() || !store.MovedAside().empty()) _exit(2);
  for (int i = first; i < first + 1'000'000; ++i) {
    if (!store.SetString(SlotKey(i), Payload(i)) || !store.SetInt("Counter", i)) _exit(3);
    if (write(pipeOut, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
  _exit(0);
}

TEST(PreferenceStoreKillTest, AcknowledgedWritesSurviveSigkillAtAnyMoment) {
  Testing::ScratchDir dir;
  const auto file = dir / "prefs.sqlite";
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> delayUs(0, 25'000);
  int counter = 0;  // the last value the store holds; the next writer starts after it
  int acknowledgedTotal = 0;

  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Odd rounds use the cheaper sync level, which must survive a killed process just as well.
    const auto durability = round % 2 == 0 ? PreferenceStore::Durability::PowerLoss
                                           : PreferenceStore::Durability::ProcessCrash;
    const int first = counter + 1;
    const Testing::KilledWriter writer = Testing::KillWriterAtRandom(
        [&](int i_PipeOut) { WriteUntilKilled(file, durability, first, i_PipeOut); },
        std::chrono::microseconds(delayUs(random)));
    ASSERT_TRUE(writer.IsKilled) << "the writer stopped by itself with " << writer.ExitCode;
    ASSERT_FALSE(writer.Acknowledged.empty()) << "the writer ended before its first write";
    const std::vector<int>& acknowledged = writer.Acknowledged;
    acknowledgedTotal += static_cast<int>(acknowledged.size());

    ASSERT_EQ(Testing::IntegrityCheck(file), "ok");
    PreferenceStore store(file);
    ASSERT_TRUE(store.MovedAside().empty());
    const int stored = store.GetInt("Counter", 0);
    const int lastAcknowledged = acknowledged.empty() ? counter : acknowledged.back();
    // The writer may have been killed after a commit but before reporting it.
    ASSERT_TRUE(stored == lastAcknowledged || stored == lastAcknowledged + 1)
        << "stored " << stored << ", last acknowledged " << lastAcknowledged;
    // Each slot was committed before the counter that names it, and slots are reused only every
    // k_Slots writes (the one after the counter may already have overwritten the oldest).
    for (int i = std::max(1, stored + 2 - k_Slots); i <= stored; ++i) {
      ASSERT_EQ(store.GetString(SlotKey(i)), Payload(i)) << "slot written by " << i;
    }
    counter = stored;
  }
  // Guards the test itself: the kills must land among the writes, not all before the first one.
  RecordProperty("acknowledged_writes", acknowledgedTotal);
  EXPECT_GT(acknowledgedTotal, 100);
}

}  // namespace
}  // namespace Engine
