// Probes the video subsystem once and shuts it down again, so the real window can be opened with
// whichever driver is chosen afterwards.
#include "frontend/HasDisplay.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

namespace Frontend {

bool HasDisplay() {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced != nullptr) {
    const std::string name = forced;
    if (name == "offscreen" || name == "dummy" || name == "evdev") return false;
  }
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a display server SDL would fall back to a driver that shows nothing.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) return false;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  const bool real =
      !name.empty() && name != "offscreen" && name != "dummy" && SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

}  // namespace Frontend
