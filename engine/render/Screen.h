// The display the game draws on: size in pixels and density. The front end sets it from its
// window, tests from the case they build; headless runs keep the phone-sized default.
#pragma once

#include "engine/math/Rect.h"

namespace Engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;
  static constexpr float kDefaultDpi = 320.0f;

  static int width() { return s_Width; }
  static int height() { return s_Height; }
  static float dpi() { return s_Dpi; }
  // Sizes below one pixel are raised to one, so aspect ratios never divide by zero.
  static void SetResolution(int width, int height) {
    s_Width = width < 1 ? 1 : width;
    s_Height = height < 1 ? 1 : height;
  }
  static void SetDpi(float dpi) { s_Dpi = dpi > 0.0f ? dpi : kDefaultDpi; }
  // The whole screen: the game's layouts assume no cut-outs.
  static Rect safeArea() {
    return {0.0f, 0.0f, static_cast<float>(s_Width), static_cast<float>(s_Height)};
  }

  static void ResetForTests() {
    s_Width = kDefaultWidth;
    s_Height = kDefaultHeight;
    s_Dpi = kDefaultDpi;
  }

 private:
  static inline int s_Width = kDefaultWidth;
  static inline int s_Height = kDefaultHeight;
  static inline float s_Dpi = kDefaultDpi;
};

}  // namespace Engine
