// Whether this machine can show a window: SDL starts a real video driver (X11 or Wayland with
// DISPLAY or WAYLAND_DISPLAY set, or a platform's own), not the offscreen or dummy one.
#pragma once

namespace Frontend {

bool HasDisplay();

}  // namespace Frontend
