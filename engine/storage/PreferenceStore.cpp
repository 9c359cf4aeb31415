// Opening, repairing and using the SQLite file of the preference store.
//
// Journal and sync level: the file runs in WAL mode with synchronous=FULL.
// - WAL: a commit appends frames to "<name>-wal"; the main file is only rewritten by checkpoints,
//   which SQLite can redo. A process killed in the middle of a commit leaves a torn last frame that
//   the next open rejects by its checksum, so the file always reads as the last complete commit.
//   Readers and the writer do not block each other, so a second process (a tool, a second copy of
//   the game) can read while this one writes.
// - FULL: the WAL is flushed to the device at every commit, so a setter that returned survives a
//   power loss too, not only a killed process. NORMAL would survive a killed process as well and
//   is several times cheaper per set (bench/PlayerPrefsBench.cpp measures both), but a phone that
//   dies with a flat battery would silently roll back the last coins won. The game writes a few
//   keys per round, never per frame, so it can afford FULL; Durability::ProcessCrash selects
//   NORMAL for tools.
//
// Cache: every value is kept in memory and written through, so a get costs no SQL query. Another
// connection (another process, or a second store on the same file) may commit at any time, so
// before each access the store looks at the shared wal-index header, which every commit rewrites
// (SqliteChangeWatch, a few nanoseconds). Only when it changed does it ask SQLite for the file's
// data version (a read transaction, some microseconds), which moves only for other connections'
// commits, and reload the cache if it moved. So a value another writer stored is never shadowed
// by a stale cached one, and a setter only ever writes its own key. A read-modify-write across two
// processes is not atomic; nothing in the game needs it to be.
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/SqliteSetAside.h"

namespace Engine {
namespace {

constexpr int k_KindInt = 0;
constexpr int k_KindFloat = 1;
constexpr int k_KindString = 2;

// The value column has no declared type, so SQLite keeps each value exactly as bound.
constexpr std::string_view k_CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

// Results that say the file itself is damaged or is not a store. Everything else -- another
// process holding it, a full disk, an I/O error, missing permissions, no memory -- says nothing
// about what is in the file, and moving it aside then would make the player start over.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_ERROR:  // a table of the right name but another shape
      return true;
    default:
      return false;
  }
}

// Runs sql and returns its result code; the first column of its first row goes to firstValue.
int Run(sqlite3* db, std::string_view sql, std::string* firstValue = nullptr) {
  SqliteStatement statement;
  int rc = statement.Prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = statement.Step()) == SQLITE_ROW) {
    if (first && firstValue != nullptr) *firstValue = std::string(statement.ColumnText(0));
    first = false;
  }
  statement.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path path, Durability durability,
                                 std::chrono::milliseconds busyTimeout)
    : m_Path(std::move(path)), m_Durability(durability), m_BusyTimeout(busyTimeout) {
  if (m_Path.has_parent_path()) {
    std::error_code ec;  // a folder that cannot be made shows up as a file that cannot be opened
    std::filesystem::create_directories(m_Path.parent_path(), ec);
  }
  std::string reason;
  OpenResult result = TryOpen(reason);
  if (result == OpenResult::Unusable && SqliteSetAside::Exists(m_Path)) {
    std::string moveError;
    if (SqliteSetAside::MoveAside(m_Path, m_MovedAside, moveError)) {
      Log::Warning("preferences: " + SqliteSetAside::Quoted(m_Path) + " is unusable (" + reason +
                   "); moved it to " + SqliteSetAside::Quoted(m_MovedAside.front()) +
                   " and starting from an empty store");
      result = TryOpen(reason);
    } else {
      reason += "; " + moveError;
    }
  }
  if (result != OpenResult::Ok) {
    Log::Warning("preferences: cannot use " + SqliteSetAside::Quoted(m_Path) + " (" + reason +
                 "); keeping preferences in memory, nothing will be saved in this run");
    OpenInMemory();
    m_OpenFailed = true;
    m_SaveFailure = reason;
    // A sound file that only cannot be written (a full disk, a read-only file) still holds the
    // player's progress: the run starts from it rather than from nothing.
    if (result == OpenResult::Busy) LoadReadOnly();
  }
}

void PreferenceStore::LoadReadOnly() {
  if (!SqliteSetAside::Exists(m_Path)) return;
  if (sqlite3_open_v2(m_Path.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
      SQLITE_OK) {
    std::string reason;
    if (PrepareStatements() == SQLITE_OK && LoadCache(reason) == SQLITE_OK) {
      Log::Warning("preferences: read " + std::to_string(m_Cache.size()) + " values from " +
                   SqliteSetAside::Quoted(m_Path) + "; changes are kept in memory");
    }
  }
  CloseDatabase();
}

void PreferenceStore::SetSaveFailureHandler(std::function<void(const std::string&)> handler) {
  m_OnSaveFailure = std::move(handler);
  if (IsSaveFailing()) FailedToSave(m_SaveFailure);
}

void PreferenceStore::FailedToSave(const std::string& reason) {
  m_SaveFailure = reason;
  if (m_ToldSaveFailure || !m_OnSaveFailure) return;
  m_ToldSaveFailure = true;
  m_OnSaveFailure(reason);
}

PreferenceStore::~PreferenceStore() { CloseDatabase(); }

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& reason) {
  CloseDatabase();
  m_Cache.clear();
  auto fail = [&](int rc, std::string text) {
    reason = std::move(text);
    CloseDatabase();
    return IsDamage(rc) ? OpenResult::Unusable : OpenResult::Busy;
  };
  auto sqliteError = [&] { return std::string(sqlite3_errmsg(m_Db)); };
  // SQLite cannot open a folder and says only that; a folder is no store, so it is set aside.
  std::error_code ec;
  if (std::filesystem::is_directory(m_Path, ec))
    return fail(SQLITE_NOTADB, "a folder, not a store");

  int rc =
      sqlite3_open_v2(m_Path.c_str(), &m_Db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return fail(rc, m_Db != nullptr ? sqliteError() : sqlite3_errstr(rc));
  sqlite3_busy_timeout(m_Db, static_cast<int>(m_BusyTimeout.count()));
  // Until the file has proved sound, closing it must not delete its "-wal" and "-shm" files:
  // they belong with it when it is moved aside.
  int keepLog = 1;
  sqlite3_file_control(m_Db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);

  std::string journalMode;
  if ((rc = Run(m_Db, "PRAGMA journal_mode=WAL", &journalMode)) != SQLITE_OK) {
    return fail(rc, sqliteError());
  }
  const char* sync = m_Durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                           : "PRAGMA synchronous=NORMAL";
  if ((rc = Run(m_Db, sync)) != SQLITE_OK) return fail(rc, sqliteError());

  // The store is small, so a full check at every start is cheap (well under a millisecond) and
  // catches damage before the game builds on it.
  std::string verdict;
  if ((rc = Run(m_Db, "PRAGMA integrity_check", &verdict)) != SQLITE_OK) {
    return fail(rc, sqliteError());
  }
  if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);

  if ((rc = Run(m_Db, k_CreateTable)) != SQLITE_OK) return fail(rc, sqliteError());
  // A table of the right name but another shape (a foreign file) fails here.
  if ((rc = PrepareStatements()) != SQLITE_OK) return fail(rc, sqliteError());
  std::string loadError;
  if ((rc = LoadCache(loadError)) != SQLITE_OK) return fail(rc, loadError);
  // Without WAL (a file system without shared memory) every access takes the slower check.
  if (journalMode == "wal") m_Watch.Attach(m_Db);
  keepLog = 0;  // a sound store tidies its log away when it closes
  sqlite3_file_control(m_Db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
  m_WriteWaitMs = -1;
  m_Persistent = true;
  return OpenResult::Ok;
}

int PreferenceStore::PrepareStatements() {
  struct Entry {
    SqliteStatement* statement;
    std::string_view sql;
  };
  const Entry entries[] = {
      {&m_Upsert,
       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&m_Delete, "DELETE FROM prefs WHERE key = ?1"},
      {&m_DeleteAll, "DELETE FROM prefs"},
      {&m_SelectAll, "SELECT key, kind, value FROM prefs"},
      {&m_DataVersion, "PRAGMA data_version"},
  };
  for (const Entry& entry : entries) {
    if (const int rc = entry.statement->Prepare(m_Db, entry.sql); rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// Reads the data version first: a commit by another writer that lands between the two steps then
// shows as a changed version at the next access and costs one more reload, never a stale value.
int PreferenceStore::LoadCache(std::string& reason) {
  int rc = m_DataVersion.Step();
  if (rc == SQLITE_ROW) m_KnownDataVersion = m_DataVersion.ColumnInt(0);
  if (rc != SQLITE_ROW) reason = sqlite3_errmsg(m_Db);
  m_DataVersion.Reset();
  if (rc != SQLITE_ROW) return rc;

  decltype(m_Cache) loaded;
  while ((rc = m_SelectAll.Step()) == SQLITE_ROW) {
    Value value;
    const int type = m_SelectAll.ColumnType(2);
    switch (m_SelectAll.ColumnInt(1)) {
      case k_KindInt: {
        const std::int64_t stored = m_SelectAll.ColumnInt(2);
        if (type == SQLITE_INTEGER && stored >= INT_MIN && stored <= INT_MAX) {
          value = static_cast<int>(stored);
        }
        break;
      }
      case k_KindFloat:
        // SQLite stores a NaN as NULL.
        if (type == SQLITE_NULL) {
          value = std::numeric_limits<float>::quiet_NaN();
        } else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
          value = static_cast<float>(m_SelectAll.ColumnDouble(2));
        }
        break;
      case k_KindString:
        if (type != SQLITE_NULL) value = std::string(m_SelectAll.ColumnText(2));
        break;
      default:
        break;
    }
    loaded.insert_or_assign(std::string(m_SelectAll.ColumnText(0)), std::move(value));
  }
  if (rc != SQLITE_DONE) reason = sqlite3_errmsg(m_Db);
  m_SelectAll.Reset();
  if (rc != SQLITE_DONE) return rc;
  m_Cache = std::move(loaded);
  // Writes still waiting for the file are newer than what it holds.
  for (const Change& change : m_Pending) ApplyToCache(change);
  return SQLITE_OK;
}

void PreferenceStore::OpenInMemory() {
  CloseDatabase();
  m_Cache.clear();
  m_Persistent = false;
}

void PreferenceStore::CloseDatabase() {
  m_Upsert.Finalize();
  m_Delete.Finalize();
  m_DeleteAll.Finalize();
  m_SelectAll.Finalize();
  m_DataVersion.Finalize();
  m_Watch.Detach();
  m_HeaderSeen = false;
  if (m_Db != nullptr) sqlite3_close(m_Db);
  m_Db = nullptr;
  m_Persistent = false;
}

void PreferenceStore::SyncWithOtherWriters() {
  if (m_Db == nullptr) return;
  // The header is read before the check: a commit that lands after this read shows as a changed
  // header at the next access.
  SqliteChangeWatch::Header header{};
  if (m_Watch.IsAttached()) {
    header = m_Watch.Read();
    // This store's own commits change the header as well; the next access then settles them
    // with the full check, which also catches a commit of another writer just before or after.
    if (m_HeaderSeen && header == m_SeenHeader) return;
  }
  const int rc = m_DataVersion.Step();
  const std::int64_t version = rc == SQLITE_ROW ? m_DataVersion.ColumnInt(0) : m_KnownDataVersion;
  if (rc != SQLITE_ROW) {
    // Serve what this store last saw (a getter cannot report a failure to the game), and say so
    // once rather than at every get.
    if (!m_SyncFailing) {
      Log::Warning("preferences: cannot check " + SqliteSetAside::Quoted(m_Path) +
                   " for other writers: " + sqlite3_errmsg(m_Db));
    }
    m_SyncFailing = true;
    m_DataVersion.Reset();
    return;
  }
  m_DataVersion.Reset();
  m_SyncFailing = false;
  if (version != m_KnownDataVersion) {
    std::string reason;
    if (LoadCache(reason) != SQLITE_OK) {
      Log::Warning("preferences: cannot reload " + SqliteSetAside::Quoted(m_Path) + ": " + reason);
      return;
    }
  }
  m_SeenHeader = header;
  m_HeaderSeen = m_Watch.IsAttached();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) {
  SyncWithOtherWriters();
  auto it = m_Cache.find(key);
  return it == m_Cache.end() ? nullptr : &it->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
  const Value* value = Find(key);
  const int* stored = value != nullptr ? std::get_if<int>(value) : nullptr;
  return stored != nullptr ? *stored : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  const Value* value = Find(key);
  const float* stored = value != nullptr ? std::get_if<float>(value) : nullptr;
  return stored != nullptr ? *stored : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  const Value* value = Find(key);
  const std::string* stored = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return stored != nullptr ? *stored : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

bool PreferenceStore::SetInt(std::string_view key, int value) {
  return Write(key, k_KindInt, value);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return Write(key, k_KindFloat, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, k_KindString, std::string(value));
}

bool PreferenceStore::Write(std::string_view key, int kind, const Value& value) {
  Change change{false, std::string(key), kind, value};
  if (m_Db != nullptr) {
    const std::string* text = std::get_if<std::string>(&value);
    const auto limit = static_cast<std::size_t>(sqlite3_limit(m_Db, SQLITE_LIMIT_LENGTH, -1));
    if (key.size() > limit || (text != nullptr && text->size() > limit)) {
      Log::Error("preferences: cannot store \"" + std::string(key) + "\": value too large");
      return false;
    }
  }
  const bool stored = Store(change);
  ApplyToCache(change);
  return stored;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  Change change{false, std::string(key), 0, std::nullopt};
  const bool stored = Store(change);
  ApplyToCache(change);
  return stored;
}

bool PreferenceStore::DeleteAll() {
  Change change{true, {}, 0, std::nullopt};
  const bool stored = Store(change);
  ApplyToCache(change);
  return stored;
}

bool PreferenceStore::RetryPendingWrites() { return Store(std::nullopt); }

bool PreferenceStore::Store(std::optional<Change> change) {
  if (m_Db == nullptr) return true;  // in memory: by choice, or said so at open
  // From now on accesses run inside frames: a file held for longer is retried later, and while
  // writes wait for it, a retry does not wait at all.
  const int waitMs =
      m_Pending.empty() ? static_cast<int>(std::min(m_BusyTimeout, k_WriteBusyTimeout).count()) : 0;
  if (waitMs != m_WriteWaitMs) {
    sqlite3_busy_timeout(m_Db, waitMs);
    m_WriteWaitMs = waitMs;
  }
  if (m_Pending.empty()) {
    if (!change) return true;
    const int rc = Apply(*change);
    if (rc == SQLITE_OK) return true;
    const std::string error = sqlite3_errmsg(m_Db);
    Log::Error("preferences: cannot save to " + SqliteSetAside::Quoted(m_Path) + " (" + error +
               "); the value is kept for this run and saved when the file takes it");
    Keep(std::move(*change));
    FailedToSave(error);
    return false;
  }
  // The waiting writes go first, in their order, with the new one, all or none.
  int rc = Run(m_Db, "BEGIN IMMEDIATE");
  for (std::size_t i = 0; rc == SQLITE_OK && i < m_Pending.size(); ++i) rc = Apply(m_Pending[i]);
  if (rc == SQLITE_OK && change) rc = Apply(*change);
  if (rc == SQLITE_OK) rc = Run(m_Db, "COMMIT");
  if (rc != SQLITE_OK) {
    const std::string error = sqlite3_errmsg(m_Db);
    if (sqlite3_get_autocommit(m_Db) == 0) Run(m_Db, "ROLLBACK");
    if (change) Keep(std::move(*change));
    FailedToSave(error);
    return false;
  }
  Log::Info("preferences: " + SqliteSetAside::Quoted(m_Path) +
            " takes writes again; every kept value is saved");
  m_Pending.clear();
  return true;
}

int PreferenceStore::Apply(const Change& change) {
  SqliteStatement& statement = change.all ? m_DeleteAll : change.value ? m_Upsert : m_Delete;
  bool bound = true;
  if (!change.all) bound = statement.BindText(1, change.key);
  if (change.value) {
    bound = bound && statement.BindInt(2, change.kind);
    const Value& value = *change.value;
    if (const int* i = std::get_if<int>(&value)) bound = bound && statement.BindInt(3, *i);
    if (const float* f = std::get_if<float>(&value)) bound = bound && statement.BindDouble(3, *f);
    if (const std::string* text = std::get_if<std::string>(&value)) {
      bound = bound && statement.BindText(3, *text);
    }
  }
  const int rc = bound ? statement.Step() : SQLITE_TOOBIG;
  statement.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PreferenceStore::Keep(Change change) {
  // Only the last change of a key matters; after "delete every key" nothing before it does.
  if (change.all) {
    m_Pending.clear();
  } else {
    std::erase_if(m_Pending, [&](const Change& c) { return !c.all && c.key == change.key; });
  }
  m_Pending.push_back(std::move(change));
}

void PreferenceStore::ApplyToCache(const Change& change) {
  if (change.all) {
    m_Cache.clear();
  } else if (change.value) {
    Remember(change.key, *change.value);
  } else if (auto it = m_Cache.find(change.key); it != m_Cache.end()) {
    m_Cache.erase(it);
  }
}

void PreferenceStore::Remember(std::string_view key, Value value) {
  auto it = m_Cache.find(key);
  if (it != m_Cache.end()) {
    it->second = std::move(value);
  } else {
    m_Cache.emplace(std::string(key), std::move(value));
  }
}

}  // namespace Engine
