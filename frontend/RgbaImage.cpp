// Writing single pixels of an image (textures made in code).
#include "frontend/RgbaImage.h"

#include <cmath>

namespace Frontend {

namespace {
uint8_t ToByte(float v) {
  const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<uint8_t>(std::lround(c * 255.0f));
}
}  // namespace

void RgbaImage::Set(int x, int y, Engine::Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p =
      &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

}  // namespace Frontend
