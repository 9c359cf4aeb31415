// Cost of a preference get and set against the 60 Hz frame budget (16.7 ms), for both sync levels,
// next to an in-memory store and to a plain prepared SELECT (what a get would cost without the
// cache). The "per_frame" column is how many calls fit in one frame; its inverse is the share of a
// frame that one call takes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using Engine::PreferenceStore;

// The store files live in a fresh temporary folder, on the same disk as the player's would.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) m_Path = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
  }
  std::filesystem::path File(const std::string& name) const { return m_Path / name; }

 private:
  std::filesystem::path m_Path;
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

// A store filled like the game's: a few dozen keys of every type.
std::unique_ptr<PreferenceStore> MakeStore(const char* name, PreferenceStore::Durability durability,
                                           bool onDisk = true) {
  auto store = onDisk ? std::make_unique<PreferenceStore>(Folder().File(name), durability)
                      : std::make_unique<PreferenceStore>();
  for (int i = 0; i < 40; ++i) {
    store->SetInt("Counter" + std::to_string(i), i);
    store->SetFloat("Setting" + std::to_string(i), 0.5f * static_cast<float>(i));
    store->SetString("Text" + std::to_string(i), "value " + std::to_string(i));
  }
  store->SetString("PlayerName", "Player");
  return store;
}

void FrameShare(benchmark::State& state) {
  // How many calls fit in one 60 Hz frame: iterations per second divided by 60.
  state.counters["per_frame"] =
      benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_GetInt(benchmark::State& state) {
  auto store = MakeStore("get.sqlite", PreferenceStore::Durability::PowerLoss);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Counter17", -1));
  FrameShare(state);
}

void BM_GetString(benchmark::State& state) {
  auto store = MakeStore("get-string.sqlite", PreferenceStore::Durability::PowerLoss);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetString("PlayerName", "none"));
  FrameShare(state);
}

void BM_GetInt_InMemoryStore(benchmark::State& state) {
  auto store = MakeStore("", PreferenceStore::Durability::PowerLoss, false);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Counter17", -1));
  FrameShare(state);
}

// The reference: a get as one prepared SELECT on the same file, with no cache.
void BM_GetInt_UncachedSelect(benchmark::State& state) {
  const auto path = Folder().File("select.sqlite");
  MakeStore("select.sqlite", PreferenceStore::Durability::PowerLoss).reset();
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1 AND kind = 0", -1, &select,
                     nullptr);
  for (auto _ : state) {
    sqlite3_bind_text(select, 1, "Counter17", -1, SQLITE_STATIC);
    int value = -1;
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
    sqlite3_reset(select);
    benchmark::DoNotOptimize(value);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  FrameShare(state);
}

void SetLoop(benchmark::State& state, PreferenceStore& store) {
  int value = 0;
  for (auto _ : state) {
    if (!store.SetInt("Counter17", ++value)) state.SkipWithError("set failed");
  }
  FrameShare(state);
}

void BM_SetInt_SyncFull(benchmark::State& state) {
  auto store = MakeStore("set-full.sqlite", PreferenceStore::Durability::PowerLoss);
  SetLoop(state, *store);
}

void BM_SetInt_SyncNormal(benchmark::State& state) {
  auto store = MakeStore("set-normal.sqlite", PreferenceStore::Durability::ProcessCrash);
  SetLoop(state, *store);
}

void BM_SetInt_InMemoryStore(benchmark::State& state) {
  auto store = MakeStore("", PreferenceStore::Durability::PowerLoss, false);
  SetLoop(state, *store);
}

// Start-up: open, integrity check and loading the cache of a store of about 120 keys.
void BM_Open(benchmark::State& state) {
  const auto path = Folder().File("open.sqlite");
  MakeStore("open.sqlite", PreferenceStore::Durability::PowerLoss).reset();
  for (auto _ : state) {
    PreferenceStore store(path);
    benchmark::DoNotOptimize(store.GetInt("Counter17"));
  }
  FrameShare(state);
}

BENCHMARK(BM_GetInt)->UseRealTime();
BENCHMARK(BM_GetString)->UseRealTime();
BENCHMARK(BM_GetInt_InMemoryStore)->UseRealTime();
BENCHMARK(BM_GetInt_UncachedSelect)->UseRealTime();
BENCHMARK(BM_SetInt_SyncFull)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetInt_SyncNormal)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetInt_InMemoryStore)->UseRealTime();
BENCHMARK(BM_Open)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
