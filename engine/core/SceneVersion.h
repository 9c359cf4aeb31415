// A count of the changes to the scene that can move something on a canvas: the local values of a
// Transform laid out by a UI rectangle, an object's activation, parent, sibling order or
// components (in any world). A pass whose result depends on nothing else can be skipped while the
// count stays where it was.
#pragma once

#include <cstdint>

namespace Engine {

class SceneVersion {
 public:
  static uint64_t Current() { return s_Version; }
  static void Bump() { ++s_Version; }

 private:
  static inline uint64_t s_Version = 0;  // main thread only, like the scene objects
};

}  // namespace Engine
