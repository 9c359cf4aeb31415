// How the front end opens its window: size in pixels (portrait, phone-like by default), whether it
// draws offscreen (no display needed: screenshots, tests, benchmarks) and the window's title.
#pragma once

#include <string>

namespace Frontend {

struct WindowOptions {
  int width = 720;
  int height = 1280;
  bool offscreen = false;
  std::string title = "Glyph Gauntlet";
  bool resizable = true;
  // Multisampling of the scene (0 or 1: none). Smooth edges cost fill rate on software GL.
  int msaaSamples = 4;
  // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are; empty: the system's font folder.
  std::string fontFolder;
  // Where "<name>.png" pictures of the game's textures are looked up; empty: nowhere.
  std::string textureFolder;
};

}  // namespace Frontend
