// What the leak checker of sanitizer builds is told to leave alone: the software GL driver keeps
// allocations for the life of the process (shader caches, its JIT), which would be reported at
// exit as ours. Every executable that drives the driver returns this list from its
// `__lsan_default_suppressions` hook.
#pragma once

namespace Frontend {

inline constexpr const char* kLeakSuppressions =
    "leak:libLLVM\n"
    "leak:libgallium\n"
    "leak:_dri.so\n"
    "leak:libEGL_mesa\n"
    "leak:libGLX_mesa\n"
    "leak:libglapi\n"
    "leak:libdrm\n"
    "leak:libSDL2\n"
    "leak:libdbus\n";

}  // namespace Frontend
