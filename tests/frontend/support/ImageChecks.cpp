// Pixel comparisons for the rendering tests.
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "frontend/Png.h"
#include "tests/frontend/OffscreenFrontEnd.h"

namespace FrontendTest {

// Images of different size give the sum of both areas, so 2x2 against 3x1 returns 4 + 3 = 7
// without reading a pixel. For equal sizes the loop is bounded by the bytes of a alone, so b must
// hold at least as many.
int DifferingPixels(const Frontend::RgbaImage& a, const Frontend::RgbaImage& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
  int count = 0;
  for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) {
      // A channel may be off by 8 steps: 100 against 108 matches, 100 against 109 differs. The
      // break counts a pixel once even if several channels differ, and alpha is not compared.
      if (std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]}) > 8) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// The region is half open: column x1 and row y1 are left out, and x0 equal to x1 gives 0.
int PixelsNear(const Frontend::RgbaImage& image, Engine::Color color, int x0, int y0, int x1,
               int y1, float tolerance) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (ColorDistance(AtScreen(image, x, y), color) <= tolerance) ++count;
    }
  }
  return count;
}

void KeepShot(const char* name, const Frontend::RgbaImage& image) {
  const char* folder = std::getenv("GG_FRONTEND_SHOTS");
  if (folder == nullptr || *folder == '\0') return;
  Frontend::WritePng(std::string(folder) + "/" + name + ".png", image);
}

int DistinctColors(const Frontend::RgbaImage& image) {
  std::unordered_set<int> seen;
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    // Each channel keeps its top 5 bits, so values 0 to 7 count as one level and (8, 0, 0) becomes
    // 1 << 10 = 1024.
    seen.insert((image.pixels[i] >> 3) << 10 | (image.pixels[i + 1] >> 3) << 5 |
                (image.pixels[i + 2] >> 3));
  }
  return static_cast<int>(seen.size());
}

}  // namespace FrontendTest
