// Window and context creation. The attributes ask for an ES 3.0 context, so a desktop driver gives
// the same API as a phone, and the offscreen driver is chosen by hint before the video subsystem
// starts (SDL reads SDL_VIDEODRIVER only then).
#include "frontend/GlWindow.h"

#include <SDL2/SDL.h>

#include "frontend/GlHeaders.h"

namespace Frontend {

namespace {
std::string GlString(GLenum name) {
  const GLubyte* s = glGetString(name);
  return s ? reinterpret_cast<const char*>(s) : "?";
}
}  // namespace

bool GlWindow::Open(const WindowOptions& options, std::string& error) {
  Close();
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // A phone game: the pointer is a finger, and mouse events made from touches would double it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not start its video subsystem: ") + SDL_GetError();
    return false;
  }
  m_OwnsVideo = true;

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene is drawn into the renderer's own target; the window only receives the result.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
  m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
  if (m_Window == nullptr) {
    error = std::string("SDL could not create the window: ") + SDL_GetError();
    Close();
    return false;
  }
  m_Context = SDL_GL_CreateContext(m_Window);
  if (m_Context == nullptr) {
    error = std::string("no OpenGL ES 3.0 context (") + SDL_GetCurrentVideoDriver() +
            " video driver): " + SDL_GetError() +
            ". Offscreen rendering needs EGL with Mesa (libegl-mesa0, libgl1-mesa-dri).";
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(m_Window, m_Context);
  // The real-time loop paces the frames; a blocking swap would add its own wait to the budget.
  SDL_GL_SetSwapInterval(0);
  m_Description =
      GlString(GL_VERSION) + " | " + GlString(GL_RENDERER) + " | " + SDL_GetCurrentVideoDriver();
  return true;
}

void GlWindow::Close() {
  if (m_Context != nullptr) {
    MakeCurrent();
    SDL_GL_DeleteContext(m_Context);
    m_Context = nullptr;
  }
  if (m_Window != nullptr) {
    SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
  }
  if (m_OwnsVideo) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_OwnsVideo = false;
  }
  m_Description.clear();
}

Engine::Vector2Int GlWindow::drawableSize() const {
  int w = 0;
  int h = 0;
  if (m_Window) SDL_GL_GetDrawableSize(m_Window, &w, &h);
  return {w, h};
}

Engine::Vector2Int GlWindow::windowSize() const {
  int w = 0;
  int h = 0;
  if (m_Window) SDL_GetWindowSize(m_Window, &w, &h);
  return {w, h};
}

float GlWindow::displayDpi() const {
  if (!m_Window) return 0.0f;
  const int display = SDL_GetWindowDisplayIndex(m_Window);
  float dpi = 0.0f;
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0.0f;
  return dpi;
}

void GlWindow::MakeCurrent() const {
  if (m_Window && m_Context) SDL_GL_MakeCurrent(m_Window, m_Context);
}

void GlWindow::Swap() {
  if (m_Window) SDL_GL_SwapWindow(m_Window);
}

}  // namespace Frontend
