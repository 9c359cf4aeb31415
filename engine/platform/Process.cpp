// Process spawning with posix_spawnp and an argument vector.
#include "engine/platform/Process.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace Engine {

int Process::Spawn(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return -1;
  std::vector<std::string> storage;
  storage.reserve(arguments.size() + 1);
  storage.push_back(program);
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return static_cast<int>(pid);
}

int Process::Wait(int pid) {
  if (pid <= 0) return -1;
  int status = 0;
  pid_t result = 0;
  do {
    result = waitpid(static_cast<pid_t>(pid), &status, 0);
  } while (result < 0 && errno == EINTR);
  if (result < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void Process::Detach(int pid) {
  if (pid <= 0) return;
  // A child nobody waits for would linger as a zombie until the game exits.
  std::thread([pid] { Wait(pid); }).detach();
}

}  // namespace Engine
