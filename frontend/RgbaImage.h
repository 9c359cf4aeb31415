// Pixels in memory: 8-bit red, green, blue and alpha, rows from the top of the picture down.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace Frontend {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4

  RgbaImage() = default;
  RgbaImage(int width_, int height_)
      : width(width_),
        height(height_),
        pixels(static_cast<size_t>(width_ > 0 ? width_ : 0) *
                   static_cast<size_t>(height_ > 0 ? height_ : 0) * 4,
               0) {}

  bool empty() const { return pixels.empty(); }
  // x from the left, y from the top; out-of-range reads give a clear colour.
  Engine::Color At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Engine::Color::clear();
    const uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  void Set(int x, int y, Engine::Color c);
};

}  // namespace Frontend
