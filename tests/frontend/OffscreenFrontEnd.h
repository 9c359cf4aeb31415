// One offscreen front end shared by a test suite (opening a GL context and baking the fonts is the
// slow part). The test process selects SDL's offscreen video driver before SDL starts, so the
// tests run on machines without a display; a machine whose EGL cannot give an OpenGL ES 3.0
// context fails the suite with the driver's reason rather than skipping it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "frontend/FrontEnd.h"
#include "frontend/RgbaImage.h"

namespace FrontendTest {

class OffscreenFrontEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    s_FrontEnd = std::make_unique<Frontend::FrontEnd>();
    Frontend::WindowOptions options;
    options.offscreen = true;
    options.msaaSamples = 0;  // exact colours at the sampled pixels
    if (!s_FrontEnd->Open(options)) {
      s_OpenError = s_FrontEnd->lastError();
      s_FrontEnd.reset();
    }
  }
  static void TearDownTestSuite() { s_FrontEnd.reset(); }

  void SetUp() override {
    ASSERT_TRUE(s_FrontEnd) << "offscreen OpenGL ES 3.0 rendering is unavailable on this machine: "
                            << s_OpenError;
  }

  static Frontend::FrontEnd& frontEnd() { return *s_FrontEnd; }

  static inline std::unique_ptr<Frontend::FrontEnd> s_FrontEnd;
  static inline std::string s_OpenError;
};

// Colour distance on 0..1 channels, alpha ignored.
inline float ColorDistance(Engine::Color a, Engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The pixel at engine screen coordinates (origin bottom left).
inline Engine::Color AtScreen(const Frontend::RgbaImage& image, int x, int y) {
  return image.At(x, image.height - 1 - y);
}

// Pixels that differ between two frames of the same size by more than a small tolerance.
int DifferingPixels(const Frontend::RgbaImage& a, const Frontend::RgbaImage& b);
// Pixels in [x0, x1) x [y0, y1) (engine screen coordinates) near the colour.
int PixelsNear(const Frontend::RgbaImage& image, Engine::Color color, int x0, int y0, int x1,
               int y1, float tolerance = 0.02f);
// With GG_FRONTEND_SHOTS set to a folder, writes the frame there as <name>.png for a person to
// look at; otherwise does nothing.
void KeepShot(const char* name, const Frontend::RgbaImage& image);
// Distinct colours in the frame (quantised), to tell a drawn frame from a flat one.
int DistinctColors(const Frontend::RgbaImage& image);

}  // namespace FrontendTest
