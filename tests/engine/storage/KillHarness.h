// The kill tests' harness: a child process that writes and reports each acknowledged write
// through a pipe, killed with SIGKILL at a random moment after its first report; and SQLite's
// own integrity check of what it left.
#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing {

// "ok" for a sound file; otherwise SQLite's complaint.
inline std::string IntegrityCheck(const std::filesystem::path& i_File) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(i_File.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return verdict;
}

struct KilledWriter {
  // Whether the child was killed (and did not stop by itself, with ExitCode).
  bool IsKilled = false;
  int ExitCode = -1;
  // Every number the child reported, in order; the first came before the kill was timed.
  std::vector<int> Acknowledged;
};

// Forks a child that runs i_Write(pipe) — writing, and after each acknowledged write sending an
// int through the pipe, until killed — waits for its first report however slow the machine is,
// then kills it i_Delay later and collects every report it made.
inline KilledWriter KillWriterAtRandom(const std::function<void(int i_PipeOut)>& i_Write,
                                       std::chrono::microseconds i_Delay) {
  KilledWriter result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const pid_t child = fork();
  if (child < 0) return result;
  if (child == 0) {
    close(fds[0]);
    i_Write(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  int value = 0;
  const bool started = read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
  if (started) {
    result.Acknowledged.push_back(value);
    std::this_thread::sleep_for(i_Delay);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  result.IsKilled = WIFSIGNALED(status);
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
    result.Acknowledged.push_back(value);
  }
  close(fds[0]);
  return result;
}

}  // namespace Engine::Testing
