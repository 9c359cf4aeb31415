// The local, durable analytics sink: an SQLite file with one `events` row per event and service.
// Recording only queues the event; a writer thread of the store's own opens the file, drains the
// queue in batches (one transaction each) and never touches anything else of the game (where no
// thread can start, the recording thread writes each event as it comes). An event
// is acknowledged once its batch committed; acknowledged events survive the process being killed.
// A damaged file is moved aside as "<name>.corrupt-<stamp>" and a fresh one started; a busy, full
// or forbidden one is tried again later with the events kept queued (up to k_MaxQueued).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/IAnalyticsSink.h"

namespace Engine::Analytics {

class EventStore final : public IAnalyticsSink {
 public:
  // Events waiting beyond this are dropped (and counted in a problem message).
  static constexpr std::size_t k_MaxQueued = 100000;
  // Events written per transaction at most.
  static constexpr std::size_t k_BatchSize = 512;

  // Starts the writer; the file is opened (or repaired) by the writer, never by the caller.
  explicit EventStore(std::filesystem::path i_Path);
  // Writes what is queued (or gives up on it after a try when the file cannot be used), then
  // stops the writer.
  ~EventStore() override;
  EventStore(const EventStore&) = delete;
  EventStore& operator=(const EventStore&) = delete;

  void Record(AnalyticsEvent i_Event) override;
  // Waits until every event recorded before the call is committed, at most i_Timeout (a file
  // held by another process must not hang the game). Returns whether they all were.
  bool FlushFor(std::chrono::milliseconds i_Timeout);
  void Flush() override { FlushFor(std::chrono::seconds(2)); }

  // Events committed so far by this store.
  std::uint64_t AcknowledgedCount() const;
  // Messages of the writer (file set aside, cannot write, events dropped) since the last call;
  // the main thread logs them (the writer never touches the log).
  std::vector<std::string> TakeProblems();
  const std::filesystem::path& Path() const { return m_Path; }
  // Where damaged files were moved (by this store).
  std::vector<std::filesystem::path> MovedAside() const;

  // --- reading, for tools ------------------------------------------------------------------
  struct StoredEvent {
    std::int64_t Id = 0;
    AnalyticsEvent Event;
  };
  struct Count {
    std::string Service;
    std::string Name;
    std::int64_t Events = 0;
  };
  // Opens the file read-only (never repairs it); events at or after i_SinceMs, in the order they
  // were written. std::nullopt with o_Error when the file is missing or unreadable.
  static std::optional<std::vector<StoredEvent>> Read(const std::filesystem::path& i_Path,
                                                      std::int64_t i_SinceMs, std::string& o_Error);
  // Events per service and name, ordered by service then name.
  static std::optional<std::vector<Count>> Summarize(const std::filesystem::path& i_Path,
                                                     std::int64_t i_SinceMs, std::string& o_Error);

 private:
  class Writer;

  void Run();
  // Writes one batch from the head of the queue (the lock held on entry and on return); on a
  // failure puts it back (or, stopping, gives up on everything queued) and returns false.
  bool WriteNextBatch(Writer& io_Writer, std::unique_lock<std::mutex>& io_Lock);
  // Without a writer thread: writes what is queued on the calling thread.
  void WriteInline();
  void Problem(std::string i_Message);

  std::filesystem::path m_Path;
  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;       // the writer waits for work or the stop
  std::condition_variable m_Committed;  // flushers wait for commits
  std::deque<AnalyticsEvent> m_Queue;
  std::uint64_t m_Recorded = 0;      // events accepted into the queue
  std::uint64_t m_Acknowledged = 0;  // events committed
  std::uint64_t m_GivenUp = 0;       // events dropped after the file could not be used
  std::uint64_t m_Dropped = 0;       // events refused for a full queue, not yet reported
  bool m_Stop = false;
  std::vector<std::string> m_Problems;
  std::vector<std::filesystem::path> m_MovedAside;
  std::string m_LastFailure;                        // the writer's last failure, said once
  std::chrono::steady_clock::time_point m_RetryAt;  // no write before, after a failure
  std::thread m_Thread;
  // The writer when no thread could be started.
  std::unique_ptr<Writer> m_InlineWriter;
};

}  // namespace Engine::Analytics
