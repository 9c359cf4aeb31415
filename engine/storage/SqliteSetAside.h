// What a SQLite-backed store does with a file it cannot use: tell a damaged file from a busy, full
// or forbidden one, and move a damaged one aside with its "-wal"/"-shm" companions so a fresh file
// can take its place and the old one can still be opened for a look.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SqliteSetAside final {
 public:
  SqliteSetAside() = delete;

  // Results that say nothing about the file itself: another process holds it, the disk is full,
  // memory ran out, or we may not write it. Moving the file aside then would hide a good store.
  static bool IsTransient(int i_SqliteResult);

  // Moves file (and its companions) to "<name>.corrupt-<YYYYmmdd-HHMMSS>[-n]"; the moved paths
  // go to o_Moved, the main file first. False, with o_Error, when a rename failed.
  static bool MoveAside(const std::filesystem::path& i_File,
                        std::vector<std::filesystem::path>& o_Moved, std::string& o_Error);

  static bool Exists(const std::filesystem::path& i_Path);
  // The path between double quotes, for messages.
  static std::string Quoted(const std::filesystem::path& i_Path);
};

}  // namespace Engine
