// Which thread is the main thread: the one that runs the world. Facilities that must only be used
// there (the random generator, scene objects) check it in debug builds.
#pragma once

#include <thread>

namespace Engine {

class MainThread {
 public:
  static void MarkCurrent() { s_Id = std::this_thread::get_id(); }
  static bool IsCurrent() {
    return s_Id == std::thread::id{} || s_Id == std::this_thread::get_id();
  }

 private:
  static inline std::thread::id s_Id{};
};

}  // namespace Engine
