// The software GL driver keeps allocations for the life of the process (shader compiler caches,
// the JIT's memory) that the leak checker reports once the driver is unloaded at shutdown. The
// driver's libraries are pinned here so they stay mapped until the check, and its allocations
// are told apart from ours by the library they come from.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "frontend/LeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() { return Frontend::kLeakSuppressions; }

namespace {

const bool kDriverPinned = [] {
  const char* folders[] = {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64",
                           "/usr/lib"};
  const char* names[] = {"libEGL_mesa.so.0", "libglapi.so.0", "dri/swrast_dri.so",
                         "dri/kms_swrast_dri.so"};
  for (const char* folder : folders) {
    for (const char* name : names) {
      const std::string path = std::string(folder) + "/" + name;
      std::error_code ec;
      if (std::filesystem::exists(path, ec)) dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
    }
  }
  return true;
}();

}  // namespace
