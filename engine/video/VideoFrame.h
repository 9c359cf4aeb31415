// A video's current picture as RGBA pixels, rows from the top, with a version that grows with
// every new picture so the front end uploads it only when it changed.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  uint64_t version = 0;
};

}  // namespace Engine
