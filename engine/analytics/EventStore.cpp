// The events file, its writer thread and its readers.
//
// Journal and sync level as for the preferences: WAL with synchronous=FULL, so a committed batch
// survives a killed process and a power loss. The cost (a flush of the log per commit) is paid on
// the writer thread, once per batch, never inside a frame.
#include "engine/analytics/EventStore.h"

#include <sqlite3.h>

#include <chrono>
#include <utility>

#include "engine/storage/SqliteSetAside.h"
#include "engine/storage/SqliteStatement.h"

namespace Engine::Analytics {
namespace {

constexpr std::string_view k_CreateTable =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, "
    "session TEXT NOT NULL, service TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL)";
constexpr std::string_view k_CreateIndex =
    "CREATE INDEX IF NOT EXISTS events_by_time ON events (time)";
constexpr std::string_view k_Insert =
    "INSERT INTO events (time, session, service, name, params) VALUES (?1, ?2, ?3, ?4, ?5)";
// How long the writer waits before trying a file it could not use again.
constexpr auto k_RetryDelay = std::chrono::seconds(1);

// Runs sql; the first column of its first row goes to o_First.
int RunSql(sqlite3* i_Db, std::string_view i_Sql, std::string* o_First = nullptr) {
  SqliteStatement statement;
  int rc = statement.Prepare(i_Db, i_Sql);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = statement.Step()) == SQLITE_ROW) {
    if (first && o_First != nullptr) *o_First = std::string(statement.ColumnText(0));
    first = false;
  }
  statement.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A read-only connection for the tools, closed when it goes.
class Reader final {
 public:
  Reader(const std::filesystem::path& i_Path, std::string& o_Error) {
    if (!SqliteSetAside::Exists(i_Path)) {
      o_Error = "no events store at " + SqliteSetAside::Quoted(i_Path);
      return;
    }
    if (sqlite3_open_v2(i_Path.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      Fail(i_Path, o_Error);
      return;
    }
    sqlite3_busy_timeout(m_Db, 2000);
  }
  ~Reader() {
    m_Statement.Finalize();
    if (m_Db != nullptr) sqlite3_close(m_Db);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Whether the file holds the events table yet (a writer stopped between making the file and
  // its table leaves a store with no events). False with o_Error when the file is not a store.
  bool HasEventsTable(const std::filesystem::path& i_Path, std::string& o_Error) {
    if (m_Db == nullptr) return false;
    SqliteStatement statement;
    if (statement.Prepare(m_Db,
                          "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                          "name = 'events'") != SQLITE_OK ||
        statement.Step() != SQLITE_ROW) {
      Fail(i_Path, o_Error);
      return false;
    }
    return statement.ColumnInt(0) > 0;
  }

  // Prepares sql with the time bound as ?1; false (o_Error set) when the file is not a store.
  bool Query(const std::filesystem::path& i_Path, std::string_view i_Sql, std::int64_t i_Since,
             std::string& o_Error) {
    if (m_Db == nullptr) return false;
    if (m_Statement.Prepare(m_Db, i_Sql) != SQLITE_OK || !m_Statement.BindInt(1, i_Since)) {
      Fail(i_Path, o_Error);
      return false;
    }
    return true;
  }
  // SQLITE_ROW, SQLITE_DONE or an error (o_Error set).
  int Step(const std::filesystem::path& i_Path, std::string& o_Error) {
    const int rc = m_Statement.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(i_Path, o_Error);
    return rc;
  }
  const SqliteStatement& Row() const { return m_Statement; }

 private:
  void Fail(const std::filesystem::path& i_Path, std::string& o_Error) const {
    o_Error = "cannot read the events store " + SqliteSetAside::Quoted(i_Path) + ": " +
              (m_Db != nullptr ? sqlite3_errmsg(m_Db) : "out of memory");
  }

  sqlite3* m_Db = nullptr;
  SqliteStatement m_Statement;
};

}  // namespace

// The writer thread's connection: opens, checks and repairs the file, and writes batches.
class EventStore::Writer final {
 public:
  explicit Writer(std::filesystem::path i_Path) : m_Path(std::move(i_Path)) {}
  ~Writer() { Close(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Commits the batch in one transaction; on failure nothing of it is stored and o_Problem says
  // why. o_MovedAside receives files set aside on the way.
  bool Write(const std::vector<AnalyticsEvent>& i_Batch, std::string& o_Problem,
             std::vector<std::filesystem::path>& o_MovedAside) {
    if (m_Db == nullptr && !Open(o_Problem, o_MovedAside)) return false;
    int rc = RunSql(m_Db, "BEGIN IMMEDIATE");
    for (std::size_t i = 0; rc == SQLITE_OK && i < i_Batch.size(); ++i) {
      const AnalyticsEvent& event = i_Batch[i];
      // Values are bound as parameters: no text of an event ever becomes SQL.
      const bool bound = m_Insert.BindInt(1, event.TimeMs) && m_Insert.BindText(2, event.Session) &&
                         m_Insert.BindText(3, event.Service) && m_Insert.BindText(4, event.Name) &&
                         m_Insert.BindText(5, event.Params);
      rc = bound ? m_Insert.Step() : SQLITE_TOOBIG;
      m_Insert.Reset();
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = RunSql(m_Db, "COMMIT");
    if (rc == SQLITE_OK) return true;
    o_Problem = "cannot write to " + SqliteSetAside::Quoted(m_Path) + ": " + sqlite3_errstr(rc);
    RunSql(m_Db, "ROLLBACK");
    // A file that went bad under us is checked (and set aside) by the next open.
    if (!SqliteSetAside::IsTransient(rc)) Close();
    return false;
  }

 private:
  bool Open(std::string& o_Problem, std::vector<std::filesystem::path>& o_MovedAside) {
    if (m_Path.has_parent_path()) {
      std::error_code ec;
      std::filesystem::create_directories(m_Path.parent_path(), ec);
    }
    std::string reason;
    int rc = TryOpen(reason);
    if (rc != SQLITE_OK && !SqliteSetAside::IsTransient(rc) && SqliteSetAside::Exists(m_Path)) {
      std::vector<std::filesystem::path> moved;
      std::string moveError;
      if (SqliteSetAside::MoveAside(m_Path, moved, moveError)) {
        o_MovedAside.insert(o_MovedAside.end(), moved.begin(), moved.end());
        m_SetAsideNote = "events: " + SqliteSetAside::Quoted(m_Path) + " is unusable (" + reason +
                         "); moved it to " + SqliteSetAside::Quoted(moved.front()) +
                         " and starting a fresh store";
        rc = TryOpen(reason);
      } else {
        reason += "; " + moveError;
      }
    }
    if (rc == SQLITE_OK) return true;
    o_Problem = "cannot use " + SqliteSetAside::Quoted(m_Path) + " (" + reason + ")";
    return false;
  }

  int TryOpen(std::string& o_Reason) {
    Close();
    int rc =
        sqlite3_open_v2(m_Path.c_str(), &m_Db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int i_Rc, std::string i_Text) {
      o_Reason = std::move(i_Text);
      Close();
      return i_Rc == SQLITE_OK ? SQLITE_ERROR : i_Rc;
    };
    if (rc != SQLITE_OK)
      return fail(rc, m_Db != nullptr ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(m_Db, 1000);
    // Until the file has proved sound its log stays with it (it is moved aside together).
    int keepLog = 1;
    sqlite3_file_control(m_Db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
    std::string verdict;
    if ((rc = RunSql(m_Db, "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (rc = RunSql(m_Db, "PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (rc = RunSql(m_Db, "PRAGMA quick_check", &verdict)) != SQLITE_OK) {
      return fail(rc, sqlite3_errmsg(m_Db));
    }
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "quick check: " + verdict);
    if ((rc = RunSql(m_Db, k_CreateTable)) != SQLITE_OK ||
        (rc = RunSql(m_Db, k_CreateIndex)) != SQLITE_OK) {
      return fail(rc, sqlite3_errmsg(m_Db));
    }
    // A table of that name but another shape (a foreign file) fails here.
    if ((rc = m_Insert.Prepare(m_Db, k_Insert)) != SQLITE_OK) {
      return fail(rc, sqlite3_errmsg(m_Db));
    }
    keepLog = 0;
    sqlite3_file_control(m_Db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
    return SQLITE_OK;
  }

  void Close() {
    m_Insert.Finalize();
    if (m_Db != nullptr) sqlite3_close(m_Db);
    m_Db = nullptr;
  }

 public:
  // The note of the last set-aside, once.
  std::string TakeSetAsideNote() { return std::exchange(m_SetAsideNote, {}); }

 private:
  std::filesystem::path m_Path;
  sqlite3* m_Db = nullptr;
  SqliteStatement m_Insert;
  std::string m_SetAsideNote;
};

EventStore::EventStore(std::filesystem::path i_Path) : m_Path(std::move(i_Path)) {
  m_Thread = std::thread([this] { Run(); });
}

EventStore::~EventStore() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
}

void EventStore::Record(AnalyticsEvent i_Event) {
  {
    std::lock_guard lock(m_Mutex);
    if (m_Queue.size() >= k_MaxQueued) {
      ++m_Dropped;
      return;
    }
    m_Queue.push_back(std::move(i_Event));
    ++m_Recorded;
  }
  m_Wake.notify_one();
}

bool EventStore::FlushFor(std::chrono::milliseconds i_Timeout) {
  std::unique_lock lock(m_Mutex);
  const std::uint64_t target = m_Recorded;
  const std::uint64_t givenUpBefore = m_GivenUp;
  m_Committed.wait_for(lock, i_Timeout, [&] { return m_Acknowledged + m_GivenUp >= target; });
  return m_Acknowledged + m_GivenUp >= target && m_GivenUp == givenUpBefore;
}

std::uint64_t EventStore::AcknowledgedCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Acknowledged;
}

std::vector<std::string> EventStore::TakeProblems() {
  std::lock_guard lock(m_Mutex);
  if (m_Dropped > 0) {
    m_Problems.push_back("events: the queue is full; dropped " + std::to_string(m_Dropped) +
                         " events");
    m_Dropped = 0;
  }
  return std::exchange(m_Problems, {});
}

std::vector<std::filesystem::path> EventStore::MovedAside() const {
  std::lock_guard lock(m_Mutex);
  return m_MovedAside;
}

void EventStore::Problem(std::string i_Message) { m_Problems.push_back(std::move(i_Message)); }

void EventStore::Run() {
  Writer writer(m_Path);
  std::string lastFailure;
  std::unique_lock lock(m_Mutex);
  auto retryAt = std::chrono::steady_clock::time_point{};
  for (;;) {
    m_Wake.wait(lock, [&] { return m_Stop || !m_Queue.empty(); });
    if (m_Queue.empty()) break;  // stopping with nothing left
    if (!m_Stop && std::chrono::steady_clock::now() < retryAt) {
      m_Wake.wait_until(lock, retryAt, [&] { return m_Stop; });
      continue;
    }
    const std::size_t count = std::min(m_Queue.size(), k_BatchSize);
    std::vector<AnalyticsEvent> batch(std::make_move_iterator(m_Queue.begin()),
                                      std::make_move_iterator(m_Queue.begin() + count));
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + count);
    lock.unlock();
    std::string failure;
    std::vector<std::filesystem::path> moved;
    const bool written = writer.Write(batch, failure, moved);
    const std::string note = writer.TakeSetAsideNote();
    lock.lock();
    m_MovedAside.insert(m_MovedAside.end(), moved.begin(), moved.end());
    if (!note.empty()) Problem(note);
    if (written) {
      lastFailure.clear();
      m_Acknowledged += count;
      m_Committed.notify_all();
      continue;
    }
    // Said once per kind of failure, not at every retry.
    if (failure != lastFailure) Problem("events: " + failure + "; will try again");
    lastFailure = failure;
    if (m_Stop) {
      const std::uint64_t lost = count + m_Queue.size();
      m_Queue.clear();
      m_GivenUp += lost;
      Problem("events: " + std::to_string(lost) + " events could not be saved");
      m_Committed.notify_all();
      break;
    }
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) m_Queue.push_front(std::move(*it));
    retryAt = std::chrono::steady_clock::now() + k_RetryDelay;
  }
}

std::optional<std::vector<EventStore::StoredEvent>> EventStore::Read(
    const std::filesystem::path& i_Path, std::int64_t i_SinceMs, std::string& o_Error) {
  Reader reader(i_Path, o_Error);
  if (!reader.HasEventsTable(i_Path, o_Error)) {
    if (o_Error.empty()) return std::vector<StoredEvent>{};
    return std::nullopt;
  }
  if (!reader.Query(i_Path,
                    "SELECT id, time, session, service, name, params FROM events "
                    "WHERE time >= ?1 ORDER BY id",
                    i_SinceMs, o_Error)) {
    return std::nullopt;
  }
  std::vector<StoredEvent> events;
  int rc;
  while ((rc = reader.Step(i_Path, o_Error)) == SQLITE_ROW) {
    const SqliteStatement& row = reader.Row();
    StoredEvent stored;
    stored.Id = row.ColumnInt(0);
    stored.Event.TimeMs = row.ColumnInt(1);
    stored.Event.Session = std::string(row.ColumnText(2));
    stored.Event.Service = std::string(row.ColumnText(3));
    stored.Event.Name = std::string(row.ColumnText(4));
    stored.Event.Params = std::string(row.ColumnText(5));
    events.push_back(std::move(stored));
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  return events;
}

std::optional<std::vector<EventStore::Count>> EventStore::Summarize(
    const std::filesystem::path& i_Path, std::int64_t i_SinceMs, std::string& o_Error) {
  Reader reader(i_Path, o_Error);
  if (!reader.HasEventsTable(i_Path, o_Error)) {
    if (o_Error.empty()) return std::vector<Count>{};
    return std::nullopt;
  }
  if (!reader.Query(i_Path,
                    "SELECT service, name, COUNT(*) FROM events WHERE time >= ?1 "
                    "GROUP BY service, name ORDER BY service, name",
                    i_SinceMs, o_Error)) {
    return std::nullopt;
  }
  std::vector<Count> counts;
  int rc;
  while ((rc = reader.Step(i_Path, o_Error)) == SQLITE_ROW) {
    const SqliteStatement& row = reader.Row();
    counts.push_back(
        {std::string(row.ColumnText(0)), std::string(row.ColumnText(1)), row.ColumnInt(2)});
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  return counts;
}

}  // namespace Engine::Analytics
