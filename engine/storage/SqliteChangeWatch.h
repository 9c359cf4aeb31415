// A cheap look at whether any connection has committed to a WAL-mode database since the last look:
// it compares the header of the shared wal-index (the "-shm" file SQLite maps into every
// connection), which every commit rewrites, instead of starting a read transaction.
#pragma once

#include <array>
#include <cstdint>

struct sqlite3;

namespace Engine {

class SqliteChangeWatch final {
 public:
  // The first copy of the wal-index header: 48 bytes that include a change counter, the last
  // committed frame, the log's salt and a checksum over them.
  using Header = std::array<std::uint32_t, 12>;

  // Finds the wal-index mapped for db's main file. Call after db has read in WAL mode; returns
  // false (and stays detached) when there is no shared index to watch.
  bool Attach(sqlite3* db);
  void Detach() { m_Index = nullptr; }
  bool IsAttached() const { return m_Index != nullptr; }

  // The header as it is now. Another process may be rewriting it while we read: a torn copy only
  // ever differs from the last one seen, which costs a needless check, never a missed commit.
  Header Read() const;

 private:
  const volatile std::uint32_t* m_Index = nullptr;
};

}  // namespace Engine
