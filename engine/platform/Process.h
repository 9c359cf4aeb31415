// Starting other programs without a shell: the program is looked up on PATH and every argument is
// passed as it is, so spaces, quotes and ';' in an argument are never interpreted.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class Process {
 public:
  // Starts `program` with `arguments` (not including the program name). Returns the process id,
  // or -1 when it could not be started.
  static int Spawn(const std::string& program, const std::vector<std::string>& arguments);
  // Waits for the process to end; returns its exit status, or -1 when it did not exit normally.
  static int Wait(int pid);
  // Lets the process run on its own; it is reaped in the background when it ends.
  static void Detach(int pid);
};

}  // namespace Engine
