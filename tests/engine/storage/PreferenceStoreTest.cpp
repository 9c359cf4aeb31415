// The preference store: typed values and their defaults, persistence, damaged files set aside,
// and two writers of one file.
#include "engine/storage/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/ScratchDir.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using Testing::LogCapture;
using Testing::ReadBytes;
using Testing::ScratchDir;
using Testing::WriteBytes;

using Stored = std::variant<int, float, std::string>;

// The variant's active alternative steers both helpers: Put picks the setter from it, and
// ExpectHolds picks the one getter that must return the value.
struct Entry {
  std::string key;
  Stored value;
};

// Values chosen to break a store that loses bits, confuses types or splices text into SQL.
std::vector<Entry> Entries() {
  using namespace std::string_literals;
  // The s suffix matters for text with an embedded NUL: "a\0b"s keeps three characters, while a
  // plain literal would be cut to "a". No key appears twice, so a whole batch can be written first
  // and checked afterwards.
  return {
      {"Coins", 42},
      {"Lowest", INT_MIN},
      {"Highest", INT_MAX},
      {"Volume", 0.1f},
      {"NegativeZero", -0.0f},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Infinite", -std::numeric_limits<float>::infinity()},
      {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
      {"PlayerName", "Zoë ✓"s},
      {"EmptyText", ""s},
      {"WithNul", "a\0b"s},
      {"'; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"s},
      {"", 7},
      {"key\0with nul"s, 8},
  };
}

// None of the three defaults equals a value in Entries(), so a getter that fell back to its
// default cannot be mistaken for one that found the stored value.
constexpr int k_IntDefault = -12345;
constexpr float k_FloatDefault = -1.5f;
const std::string k_TextDefault = "default";

// The value reads back exactly through its own type and as the default through the others.
void ExpectHolds(PreferenceStore& store, const Entry& entry) {
  SCOPED_TRACE("key \"" + entry.key + "\"");
  EXPECT_TRUE(store.HasKey(entry.key));
  const int asInt = store.GetInt(entry.key, k_IntDefault);
  const float asFloat = store.GetFloat(entry.key, k_FloatDefault);
  const std::string asText = store.GetString(entry.key, k_TextDefault);
  // get_if yields null for an inactive alternative, so one of the three checks below compares with
  // the stored value and the other two with defaults. For {"Coins", 42} the getters must give 42,
  // -1.5 and "default".
  if (const int* i = std::get_if<int>(&entry.value)) {
    EXPECT_EQ(asInt, *i);
  } else {
    EXPECT_EQ(asInt, k_IntDefault);
  }
  if (const float* f = std::get_if<float>(&entry.value)) {
    // NaN is unequal even to itself, so only its being a NaN is checked, not its exact bits.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(asFloat));
    } else {
      // Comparing bits catches a lost sign: -0.0f == 0.0f is true, yet their patterns are
      // 0x80000000 and 0.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(asFloat), std::bit_cast<std::uint32_t>(*f));
    }
  } else {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(asFloat), std::bit_cast<std::uint32_t>(k_FloatDefault));
  }
  if (const std::string* s = std::get_if<std::string>(&entry.value)) {
    EXPECT_EQ(asText, *s);
  } else {
    EXPECT_EQ(asText, k_TextDefault);
  }
}

// Asks through all three types, because a key left behind under another type would still look
// absent to a single getter.
void ExpectAbsent(PreferenceStore& store, const std::string& key) {
  EXPECT_FALSE(store.HasKey(key));
  EXPECT_EQ(store.GetInt(key, k_IntDefault), k_IntDefault);
  EXPECT_EQ(store.GetFloat(key, k_FloatDefault), k_FloatDefault);
  EXPECT_EQ(store.GetString(key, k_TextDefault), k_TextDefault);
}

void Put(PreferenceStore& store, const Entry& entry) {
  // After the constexpr tests, one return remains for each alternative. A type added to Stored
  // without its own branch would make the lambda return void for it, and std::visit would no
  // longer compile, since it needs one common return type.
  bool stored = std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) return store.SetInt(entry.key, v);
        if constexpr (std::is_same_v<V, float>) return store.SetFloat(entry.key, v);
        if constexpr (std::is_same_v<V, std::string>) return store.SetString(entry.key, v);
      },
      entry.value);
  EXPECT_TRUE(stored) << entry.key;
}

// "<name>.corrupt-YYYYmmdd-HHMMSS"
bool IsAsideName(const std::string& fileName, std::string_view name) {
  const std::string prefix = std::string(name) + ".corrupt-";
  // The 15 characters are eight digits, a dash and six digits. For "prefs.sqlite" the prefix takes
  // 21, so the name must have 36 with the dash at index 29. rfind from position 0 can match only
  // at the start.
  if (fileName.size() != prefix.size() + 15 || fileName.rfind(prefix, 0) != 0) return false;
  for (std::size_t i = prefix.size(); i < fileName.size(); ++i) {
    const bool dash = i == prefix.size() + 8;
    // Only the shape is checked, not whether the digits form a real date. The cast is needed
    // because isdigit is undefined for negative char values.
    if (dash ? fileName[i] != '-' : !std::isdigit(static_cast<unsigned char>(fileName[i]))) {
      return false;
    }
  }
  return true;
}

// Opens without the create flag, so an absent file gives "cannot open" instead of a new, empty
// database that would pass. The result is "ok" or the first problem SQLite reports.
std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
      // The text belongs to the statement, so it is copied into verdict before sqlite3_finalize
      // releases it.
      verdict = sqlite3_step(statement) == SQLITE_ROW
                    ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                    : sqlite3_errmsg(db);
    } else {
      verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  // Runs after a failed open too: SQLite usually hands back a handle even then, and closing a null
  // one does nothing.
  sqlite3_close(db);
  return verdict;
}

TEST(PreferenceStoreTest, ValuesReadBackExactlyThroughTheirOwnTypeOnly) {
  ScratchDir dir;
  PreferenceStore memory;
  PreferenceStore file(dir / "prefs.sqlite");
  ASSERT_TRUE(file.IsPersistent());
  ASSERT_FALSE(memory.IsPersistent());
  for (PreferenceStore* store : {&memory, &file}) {
    SCOPED_TRACE(store->IsPersistent() ? "file" : "memory");
    // Everything is written before anything is read, so an entry that overwrote another under a
    // confused key would show up.
    for (const Entry& entry : Entries()) Put(*store, entry);
    for (const Entry& entry : Entries()) ExpectHolds(*store, entry);
    ExpectAbsent(*store, "NeverWritten");
    ExpectAbsent(*store, "coins");  // keys are case-sensitive
  }
}

TEST(PreferenceStoreTest, ValuesSurviveReopeningAndRewritingChangesTheirType) {
  ScratchDir dir;
  // Neither folder exists yet, so the store has to create both to be persistent.
  const auto path = dir / "nested" / "folder" / "prefs.sqlite";
  {
    PreferenceStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    for (const Entry& entry : Entries()) Put(store, entry);
  }
  {
    PreferenceStore store(path);
    for (const Entry& entry : Entries()) ExpectHolds(store, entry);
    // Coins goes from int to text and PlayerName from text to int. After reopening, the getter of
    // the old type must give its default, so a rewrite has to replace the type along with the
    // value.
    EXPECT_TRUE(store.SetString("Coins", "many"));
    EXPECT_TRUE(store.SetInt("PlayerName", 3));
    EXPECT_TRUE(store.DeleteKey("Volume"));
    // Deleting a key that was never written counts as success.
    EXPECT_TRUE(store.DeleteKey("NeverWritten"));
  }
  {
    PreferenceStore store(path);
    ExpectHolds(store, {"Coins", std::string("many")});
    ExpectHolds(store, {"PlayerName", 3});
    ExpectAbsent(store, "Volume");
    ExpectHolds(store, {"Highest", INT_MAX});
    EXPECT_TRUE(store.DeleteAll());
  }
  PreferenceStore store(path);
  for (const Entry& entry : Entries()) ExpectAbsent(store, entry.key);
  EXPECT_TRUE(store.MovedAside().empty());
  EXPECT_EQ(IntegrityCheck(path), "ok");
}

// Builds a healthy store big enough to span many pages, and returns its bytes.
std::string HealthyStoreBytes(const std::filesystem::path& path) {
  {
    // The inner scope closes the store before the bytes are read. ReadBytes sees the main file
    // alone, so the content must have settled there. The values by themselves take 300 * 200 =
    // 60,000 bytes.
    PreferenceStore store(path);
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  return ReadBytes(path);
}

struct DamageCase {
  const char* name;
  // Damages the store at the path; returns the companion files it made.
  std::vector<std::string> (*damage)(const std::filesystem::path& path);
};

// Each case leaves something different at the path: no database at all, stray companions, missing
// or scrambled pages, a header that contradicts the content, or no file. The returned suffixes are
// those that must turn up beside the moved file.
const DamageCase k_DamageCases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& path) {
       std::string garbage;
       for (int i = 0; i < 512; ++i) garbage += "not a store ";
       WriteBytes(path, garbage);
       return std::vector<std::string>{};
     }},
    {"garbage with log and shared-memory files",
     [](const std::filesystem::path& path) {
       WriteBytes(path, std::string(8192, '\x5a'));
       WriteBytes(path.string() + "-wal", std::string(4000, '\x11'));
       WriteBytes(path.string() + "-shm", std::string(32768, '\x22'));
       return std::vector<std::string>{"-wal", "-shm"};
     }},
    {"truncated",
     [](const std::filesystem::path& path) {
       const std::string bytes = HealthyStoreBytes(path);
       WriteBytes(path, bytes.substr(0, bytes.size() * 3 / 5));
       return std::vector<std::string>{};
     }},
    {"page overwritten",
     [](const std::filesystem::path& path) {
       std::string bytes = HealthyStoreBytes(path);
       // Overwrites bytes 12288 to 16383 and leaves the header at the start of the file intact, so
       // the file still looks like a database at first sight. The second bound keeps the loop
       // inside a shorter file.
       for (std::size_t i = 3 * 4096; i < 4 * 4096 && i < bytes.size(); ++i) {
         bytes[i] = static_cast<char>(i * 7);
       }
       WriteBytes(path, bytes);
       return std::vector<std::string>{};
     }},
    {"readable but failing the integrity check",
     [](const std::filesystem::path& path) {
       std::string bytes = HealthyStoreBytes(path);
       // This is the low byte of a big-endian four-byte count, so the header now claims three free
       // pages.
       bytes[39] = 3;  // the header's count of free pages, which has none
       WriteBytes(path, bytes);
       return std::vector<std::string>{};
     }},
    {"a folder in its place",
     [](const std::filesystem::path& path) {
       // The inner folder makes the one at the path non-empty, so it could not be deleted by a
       // plain remove.
       std::filesystem::create_directories(path / "inside");
       return std::vector<std::string>{};
     }},
};

TEST(PreferenceStoreTest, DamagedStoreIsMovedAsideAndAFreshOneServesDefaults) {
  for (const DamageCase& damage : k_DamageCases) {
    SCOPED_TRACE(damage.name);
    ScratchDir dir;
    const auto path = dir / "prefs.sqlite";
    const std::vector<std::string> companions = damage.damage(path);
    const bool wasFolder = std::filesystem::is_directory(path);
    // The content must be read before the store opens, since opening moves it away. A folder has
    // no bytes to compare, so only its kind is checked later.
    const std::string original = wasFolder ? std::string() : ReadBytes(path);

    // Must exist before the store, because the warning is logged while the store is being
    // constructed.
    LogCapture log;
    {
      PreferenceStore store(path);
      ASSERT_TRUE(store.IsPersistent());
      ASSERT_FALSE(store.MovedAside().empty());
      // The first entry has to be the main file: the names of the others are checked as this one
      // plus a suffix. Companions a case did not make are tolerated here, while those it did make
      // are required further down.
      const std::filesystem::path aside = store.MovedAside().front();
      for (const auto& moved : store.MovedAside()) {
        const std::string name = moved.string();
        EXPECT_TRUE(name == aside.string() || name == aside.string() + "-wal" ||
                    name == aside.string() + "-shm")
            << name;
        EXPECT_TRUE(std::filesystem::exists(moved)) << name;
      }
      EXPECT_EQ(aside.parent_path(), dir.Path());
      EXPECT_TRUE(IsAsideName(aside.filename().string(), "prefs.sqlite")) << aside;
      EXPECT_EQ(wasFolder, std::filesystem::is_directory(aside));
      if (!wasFolder) {
        EXPECT_EQ(ReadBytes(aside), original);
      }
      for (const std::string& companion : companions) {
        EXPECT_TRUE(std::filesystem::exists(aside.string() + companion)) << companion;
      }

      const auto warnings = log.Texts(LogLevel::Warning);
      // One warning covers the whole move, even when three files went aside.
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_THAT(warnings[0], HasSubstr("\"" + path.string() + "\""));
      EXPECT_THAT(warnings[0], HasSubstr("\"" + aside.string() + "\""));

      // The cases built from a healthy store did contain "key1", so its absence shows that nothing
      // is carried over into the fresh store.
      ExpectAbsent(store, "key1");
      EXPECT_TRUE(store.SetInt("Coins", 5));
    }
    // A second opening must accept the fresh store as it is and find the value written to it, with
    // nothing moved aside again.
    PreferenceStore reopened(path);
    EXPECT_TRUE(reopened.MovedAside().empty());
    EXPECT_EQ(reopened.GetInt("Coins"), 5);
    EXPECT_EQ(IntegrityCheck(path), "ok");
  }
}

TEST(PreferenceStoreTest, StoreThatCannotBeCreatedKeepsValuesInMemory) {
  ScratchDir dir;
  // A plain file where the parent folder should be makes creation fail for every user, which
  // denied permissions would not do for root.
  WriteBytes(dir / "file", "a file where a folder should be");
  LogCapture log;
  PreferenceStore store(dir / "file" / "prefs.sqlite");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(store.MovedAside().empty());
  EXPECT_EQ(ReadBytes(dir / "file"), "a file where a folder should be");
  ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_THAT(log.Texts(LogLevel::Warning)[0], HasSubstr("in memory"));
  // Setters report success here although nothing reaches a disk. On a persistent store whose file
  // refuses the write, they return false instead.
  EXPECT_TRUE(store.SetInt("Coins", 9));
  EXPECT_EQ(store.GetInt("Coins"), 9);
}

TEST(PreferenceStoreTest, StoreHeldByAnotherConnectionIsNeverMovedAside) {
  ScratchDir dir;
  const auto path = dir / "prefs.sqlite";
  { PreferenceStore(path).SetInt("Coins", 77); }
  // Another connection that keeps the whole file to itself.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // With a write-ahead log, BEGIN EXCLUSIVE alone would still let others read. The exclusive
  // locking mode shuts readers out as well.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    PreferenceStore store(path, PreferenceStore::Durability::PowerLoss,
                          std::chrono::milliseconds(50));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAside().empty());
    // The file holds 77 but cannot be read, so the default is served. Taking a busy file for a
    // damaged one would move that 77 away, which the last check would reveal.
    EXPECT_EQ(store.GetInt("Coins", -1), -1);
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_THAT(log.Texts(LogLevel::Warning)[0], HasSubstr("in memory"));
  }
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  // In exclusive locking mode the lock outlasts COMMIT, so the connection must be closed before
  // the path is opened again.
  sqlite3_close(holder);
  PreferenceStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Coins"), 77);
}

TEST(PreferenceStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
  ScratchDir dir;
  const auto path = dir / "prefs.sqlite";
  PreferenceStore a(path);
  PreferenceStore b(path);
  ASSERT_TRUE(a.IsPersistent() && b.IsPersistent());
  EXPECT_EQ(a.GetInt("Counter", -1), -1);  // both caches are warm before the writes
  EXPECT_EQ(b.GetInt("Counter", -1), -1);

  // A read-modify-write through a stale cache would lose the other store's increments.
  for (int i = 0; i < 100; ++i) {
    // Each store must read what the other just wrote: a writes 1, b reads 1 and writes 2, and 100
    // rounds give 200. The total also relies on an absent counter reading as 0.
    ASSERT_TRUE(a.SetInt("Counter", a.GetInt("Counter") + 1));
    ASSERT_TRUE(b.SetInt("Counter", b.GetInt("Counter") + 1));
  }
  EXPECT_EQ(a.GetInt("Counter"), 200);
  EXPECT_EQ(b.GetInt("Counter"), 200);

  ASSERT_TRUE(a.SetString("Name", "first"));
  // Replaces the text with a float under the same key, so the first store must drop its cached
  // type as well as the value.
  ASSERT_TRUE(b.SetFloat("Name", 2.5f));
  EXPECT_EQ(a.GetString("Name", "gone"), "gone");
  EXPECT_EQ(a.GetFloat("Name"), 2.5f);
  ASSERT_TRUE(a.DeleteKey("Counter"));
  EXPECT_FALSE(b.HasKey("Counter"));
  ASSERT_TRUE(b.DeleteAll());
  EXPECT_FALSE(a.HasKey("Name"));
  EXPECT_EQ(IntegrityCheck(path), "ok");
}

TEST(PreferenceStoreTest, WritesOfAnotherProcessAreNotShadowedByTheCache) {
  ScratchDir dir;
  const auto path = dir / "prefs.sqlite";
  PreferenceStore store(path);
  ASSERT_TRUE(store.SetInt("Coins", 1));
  ASSERT_TRUE(store.SetString("Name", "kept"));
  EXPECT_EQ(store.GetInt("Coins"), 1);  // the cache is known to match the file before the child

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own store, because an SQLite connection must not be used across a fork.
    PreferenceStore other(path);
    const bool ok =
        other.GetInt("Coins") == 1 && other.SetInt("Coins", 50) && other.SetInt("Level", 3);
    // _exit skips destructors and exit handlers, so the child neither closes the connection
    // inherited from the parent nor runs on into the remaining tests.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(store.GetInt("Coins"), 50);
  EXPECT_EQ(store.GetInt("Level"), 3);
  // A stale cached 1 would make this 2. The fresh store on the next line shows that 51 is in the
  // file and not just in this cache.
  ASSERT_TRUE(store.SetInt("Coins", store.GetInt("Coins") + 1));
  EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 51);
  EXPECT_EQ(store.GetString("Name"), "kept");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Another process that holds the write lock: a setter neither waits it out nor loses the value.
// The value is served for the run, the failure is told once, and the kept writes reach the file
// in order once it is free again.
TEST(PreferenceStoreTest, WritesTheFileRefusesAreKeptToldOnceAndRetried) {
  ScratchDir dir;
  const auto path = dir / "prefs.sqlite";
  PreferenceStore store(path);
  ASSERT_TRUE(store.SetInt("Coins", 1));
  std::vector<std::string> told;
  store.SetSaveFailureHandler([&](const std::string& reason) { told.push_back(reason); });
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(store.IsSaveFailing());

  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, so every setter below is refused until the
  // COMMIT.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.SetInt("Coins", 2));
    EXPECT_FALSE(store.SetString("Name", "Ada"));
    // Even deleting an absent key returns false while the file is locked, though it succeeds on a
    // free one.
    EXPECT_FALSE(store.DeleteKey("Gone"));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(store.SetInt("Coins", 3 + i));
    const auto waited = std::chrono::steady_clock::now() - start;
    // 23 writes are refused above. If each waited out its own timeout they would take 23 of them,
    // so a limit of four shows that later writes do not wait again.
    EXPECT_LT(waited, 4 * PreferenceStore::k_WriteBusyTimeout) << "a frame waits for the lock";
    // The loop's last value is 3 + 19 = 22. The kept writes must be replayed in order, or an
    // earlier number would end up in the file.
    EXPECT_EQ(store.GetInt("Coins"), 22);
    EXPECT_EQ(store.GetString("Name"), "Ada");
    EXPECT_TRUE(store.IsSaveFailing());
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << "the failure is logged once, not per set";
  }
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  EXPECT_TRUE(store.RetryPendingWrites());
  EXPECT_FALSE(store.IsSaveFailing());
  EXPECT_TRUE(store.SetInt("Level", 4));
  PreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Coins"), 22);
  EXPECT_EQ(reopened.GetString("Name"), "Ada");
  EXPECT_EQ(reopened.GetInt("Level"), 4);
  // Recovery is not reported through the handler, so the count stays at the one failure.
  EXPECT_EQ(told.size(), 1u);
}

// Another writer's commit reloads the cache; the values still waiting for the file are newer.
TEST(PreferenceStoreTest, KeptWritesSurviveAReloadForAnotherWriter) {
  ScratchDir dir;
  const auto path = dir / "prefs.sqlite";
  PreferenceStore store(path);
  PreferenceStore other(path);
  ASSERT_TRUE(store.SetInt("Coins", 1));
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES ('Other', 0, 7);",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  {
    LogCapture log;
    // Refused because of the open transaction: the file still says 1 and only this store knows the
    // 5.
    EXPECT_FALSE(store.SetInt("Coins", 5));
  }
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // Seeing 7 proves that the cache was reloaded from the file, where Coins is still 1. The next
  // check then shows that the waiting 5 was laid over the reloaded values.
  EXPECT_EQ(store.GetInt("Other"), 7);
  EXPECT_EQ(store.GetInt("Coins"), 5);
  EXPECT_TRUE(store.RetryPendingWrites());
  EXPECT_EQ(other.GetInt("Coins"), 5);
}

// A file that is asked for and cannot be used is a failure to save from the start.
TEST(PreferenceStoreTest, AStoreLeftInMemoryIsFailingAndAnInMemoryOneIsNot) {
  ScratchDir dir;
  WriteBytes(dir / "file", "x");
  std::vector<std::string> told;
  {
    LogCapture log;
    PreferenceStore blocked(dir / "file" / "prefs.sqlite");
    // The failure happened in the constructor, before a handler could be set, and no setter is
    // called here. The single report must therefore come without a new write failing.
    blocked.SetSaveFailureHandler([&](const std::string& reason) { told.push_back(reason); });
    EXPECT_TRUE(blocked.IsSaveFailing());
  }
  EXPECT_EQ(told.size(), 1u);
  // No file was asked for, so living in memory is no failure.
  PreferenceStore memory;
  EXPECT_TRUE(memory.SetInt("Coins", 1));
  EXPECT_FALSE(memory.IsSaveFailing());
}

}  // namespace
}  // namespace Engine
