// Running the game's executable as a shell runs it, for the end-to-end tests: the exit code and
// what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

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

}  // namespace GlyphGauntlet::Testing
