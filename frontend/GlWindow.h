// An SDL window with an OpenGL ES 3.0 context current on this thread. Offscreen, SDL's offscreen
// video driver gives an EGL surface without any display server (Mesa's software rasterizer).
#pragma once

#include <string>

#include "engine/math/Vector2Int.h"
#include "frontend/WindowOptions.h"

struct SDL_Window;

namespace Frontend {

class GlWindow {
 public:
  GlWindow() = default;
  ~GlWindow() { Close(); }
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Opens the window and makes its context current. On failure returns false with the reason in
  // `error` (and nothing left open).
  bool Open(const WindowOptions& options, std::string& error);
  void Close();
  bool isOpen() const { return m_Window != nullptr; }

  SDL_Window* handle() const { return m_Window; }
  // Pixels of the drawable surface and points of the window (they differ on high-density screens).
  Engine::Vector2Int drawableSize() const;
  Engine::Vector2Int windowSize() const;
  // The display's density in dots per inch, or 0 when the video driver does not know it.
  float displayDpi() const;
  // The GL version and renderer strings, for logs and error messages.
  const std::string& description() const { return m_Description; }
  void Swap();
  // Makes this window's context the current one (another front end may have taken it).
  void MakeCurrent() const;

 private:
  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;  // SDL_GLContext
  bool m_OwnsVideo = false;
  std::string m_Description;
};

}  // namespace Frontend
