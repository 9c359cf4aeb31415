// Running the game's executable as a shell runs it, for the end-to-end tests: the exit code and
// what it printed; and the scratch folders those runs write into.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace GlyphGauntlet::Testing {

struct GameRun {
  int code = -1;
  std::string out;
};

// Runs a shell command line; its standard output (and whatever the line redirects into it).
inline GameRun RunShell(const std::string& i_Command) {
  GameRun run;
  FILE* pipe = popen(i_Command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A fresh, empty folder under the test temporary folder, named after the test's purpose and this
// process (the cases run side by side in processes of their own). The folders live until the test
// program ends, so a case may hand one to the game and read it afterwards, and are then removed:
// a run of the suite leaves nothing behind.
inline std::filesystem::path FreshDir(const std::string& i_Name) {
  struct Folders {
    std::vector<std::filesystem::path> Paths;
    ~Folders() {
      std::error_code ignored;
      for (const auto& path : Paths) std::filesystem::remove_all(path, ignored);
    }
  };
  static Folders folders;
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("gg-" + i_Name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  folders.Paths.push_back(dir);
  return dir;
}

}  // namespace GlyphGauntlet::Testing
