// Watching the shared wal-index header of a database for commits by other connections.
//
// The header's place and meaning are part of SQLite's documented WAL format (the first 48 bytes
// of the "-shm" file, rewritten with an incremented change counter by every commit); connections
// of different SQLite versions share it, so it does not move. The region is reached through the
// VFS's public xShmMap method, which returns the mapping SQLite already holds for the connection.
#include "engine/storage/SqliteChangeWatch.h"

#include <sqlite3.h>

#include <atomic>

namespace Engine {
namespace {

// SQLite maps the wal-index in regions of this size; the header is at the start of the first.
constexpr int k_WalIndexRegionSize = 32768;

}  // namespace

bool SqliteChangeWatch::Attach(sqlite3* db) {
  m_Index = nullptr;
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr || file->pMethods->iVersion < 2 ||
      file->pMethods->xShmMap == nullptr) {
    return false;
  }
  volatile void* region = nullptr;
  // Not extending: a region that is not mapped yet means the connection is not using WAL.
  if (file->pMethods->xShmMap(file, 0, k_WalIndexRegionSize, 0, &region) != SQLITE_OK ||
      region == nullptr) {
    return false;
  }
  m_Index = static_cast<const volatile std::uint32_t*>(region);
  return true;
}

SqliteChangeWatch::Header SqliteChangeWatch::Read() const {
  Header header{};
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = m_Index[i];
    // Values read after this point (the cache refresh) must not be ordered before the header. The
    // thread sanitizer does not model fences (and cannot see the other processes sharing this
    // memory anyway), so its warning about them is silenced here only.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtsan"
#endif
  std::atomic_thread_fence(std::memory_order_acquire);
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic pop
#endif
  return header;
}

}  // namespace Engine
