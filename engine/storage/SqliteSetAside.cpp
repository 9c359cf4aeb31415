// Telling damaged SQLite files from unavailable ones, and setting damaged ones aside (the
// preference store and the events store share it).
#include "engine/storage/SqliteSetAside.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

namespace Engine {
namespace {

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Appends to the whole file name with no separator and keeps the extension: "prefs.db" with "-wal"
// gives "prefs.db-wal", the form SQLite uses for its companions.
std::filesystem::path WithSuffix(const std::filesystem::path& i_Path, std::string_view i_Suffix) {
  std::filesystem::path result = i_Path;
  result += std::string(i_Suffix);
  return result;
}

}  // namespace

bool SqliteSetAside::IsTransient(int i_SqliteResult) {
  // Extended result codes keep the primary code in their low byte, so the mask lets
  // SQLITE_IOERR_READ (266) match SQLITE_IOERR (10).
  switch (i_SqliteResult & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return true;
    default:
      return false;
  }
}

// Does not follow links, so a dangling symlink still counts as existing. A status that cannot be
// read counts as absent.
bool SqliteSetAside::Exists(const std::filesystem::path& i_Path) {
  std::error_code ec;
  return std::filesystem::symlink_status(i_Path, ec).type() !=
             std::filesystem::file_type::not_found &&
         !ec;
}

std::string SqliteSetAside::Quoted(const std::filesystem::path& i_Path) {
  std::string text;
  text.reserve(i_Path.native().size() + 2);
  text.append(1, '"').append(i_Path.native()).append(1, '"');
  return text;
}

// The companions go first: a log left behind would otherwise be replayed into the fresh file.
bool SqliteSetAside::MoveAside(const std::filesystem::path& i_File,
                               std::vector<std::filesystem::path>& o_Moved, std::string& o_Error) {
  std::filesystem::path aside = WithSuffix(i_File, ".corrupt-" + Timestamp());
  // The stamp has one-second resolution, so a second move within that second tries "-2", then
  // "-3". A free name matters because a POSIX rename silently replaces its destination.
  for (int n = 2; Exists(aside) || Exists(WithSuffix(aside, "-wal")); ++n) {
    aside = WithSuffix(i_File, ".corrupt-" + Timestamp() + "-" + std::to_string(n));
  }
  for (std::string_view companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = WithSuffix(i_File, companion);
    if (!Exists(from)) continue;
    std::error_code ec;
    const std::filesystem::path to = WithSuffix(aside, companion);
    std::filesystem::rename(from, to, ec);
    if (ec) {
      o_Error = "cannot move " + Quoted(from) + ": " + ec.message();
      return false;
    }
    // Recorded as soon as it is moved: if a later rename fails, this companion stays at its new
    // path and o_Moved still lists it.
    o_Moved.push_back(to);
  }
  std::error_code ec;
  std::filesystem::rename(i_File, aside, ec);
  if (ec) {
    o_Error = "cannot move " + Quoted(i_File) + ": " + ec.message();
    return false;
  }
  // Inserted at the front because the companions were moved first but the main file must lead the
  // list.
  o_Moved.insert(o_Moved.begin(), aside);
  return true;
}

}  // namespace Engine
