// The temporary-file-then-rename write.
#include "engine/net/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

// Writes, flushes, closes and renames in turn, keeping the first failure's text in problem. Once
// that is set, the rename is skipped and the temporary file removed, though the descriptor is
// still closed. A failed open returns early, with nothing to close or remove.
std::string WriteFileAtomically(const std::filesystem::path& i_Path, std::string_view i_Bytes) {
  static std::atomic<unsigned> s_Counter{0};
  std::error_code ignored;
  // If the directory is still missing after this, the open below fails and reports it.
  if (i_Path.has_parent_path()) std::filesystem::create_directories(i_Path.parent_path(), ignored);
  // Process id and counter keep concurrent writers, even of one path, on separate files.
  const std::filesystem::path temporary =
      i_Path.string() + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Counter);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return std::string("cannot create ") + temporary.string() + ": " + std::strerror(errno);
  size_t written = 0;
  std::string problem;
  while (written < i_Bytes.size()) {
    // May take fewer bytes than asked, so the loop resumes at written; an interrupted call is
    // retried.
    const ssize_t n = ::write(fd, i_Bytes.data() + written, i_Bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = std::string("cannot write ") + temporary.string() + ": " + std::strerror(errno);
      break;
    }
    written += static_cast<size_t>(n);
  }
  if (problem.empty() && ::fsync(fd) != 0) {
    problem = std::string("cannot flush ") + temporary.string() + ": " + std::strerror(errno);
  }
  if (::close(fd) != 0 && problem.empty()) {
    problem = std::string("cannot close ") + temporary.string() + ": " + std::strerror(errno);
  }
  if (problem.empty()) {
    std::error_code error;
    std::filesystem::rename(temporary, i_Path, error);
    if (error) problem = "cannot replace " + i_Path.string() + ": " + error.message();
  }
  if (!problem.empty()) std::filesystem::remove(temporary, ignored);
  return problem;
}

}  // namespace Engine
