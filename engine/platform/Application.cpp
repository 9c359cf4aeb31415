// Application facts and the URL hook.
#include "engine/platform/Application.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Process.h"

namespace Engine {

// Holds process-wide settings in static members and passes requests on: the frame rate to the
// current world, an address to a handler, quitting to an event. The data path is derived on first
// read and then kept, so later environment changes don't move it. An empty path counts as unset.
std::string Application::persistentDataPath() {
  if (s_DataPath.empty()) s_DataPath = DefaultPersistentDataPath();
  return s_DataPath;
}

void Application::SetPersistentDataPath(std::string path) { s_DataPath = std::move(path); }

std::string Application::DefaultPersistentDataPath() {
  const std::string folder = std::string("/") + kDataFolderName;
  // Relative values of XDG_DATA_HOME are to be ignored, as the base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return xdg + folder;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::string(home) + "/.local/share" + folder;
  }
  return "." + folder;
}

bool Application::isMobilePlatform() {
  return s_Platform == RuntimePlatform::Android || s_Platform == RuntimePlatform::IPhonePlayer;
}

int Application::targetFrameRate() {
  if (const World* world = World::Current()) return world->targetFrameRate();
  return s_TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Stored even when a world takes the value, so targetFrameRate() can still answer once no world
  // is current.
  s_TargetFrameRate = framesPerSecond;
  if (World* world = World::Current()) world->SetTargetFrameRate(framesPerSecond);
}

bool Application::OpenURL(const std::string& url) {
  bool acceptable = !url.empty() && url.front() != '-';
  // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and fail the
  // 0x20 test.
  for (unsigned char c : url) acceptable = acceptable && c >= 0x20 && c != 0x7F;
  if (!acceptable) {
    Log::Warning(
        "Application::OpenURL: refused an empty address, one with control characters, "
        "or one starting with '-'");
    return false;
  }
  if (s_UrlHandler) {
    s_UrlHandler(url);
  } else {
    DesktopOpenURLHandler()(url);
  }
  // True means the address was handed over; a failed start inside the handler is only logged.
  return true;
}

void Application::SetOpenURLHandler(UrlHandler handler) { s_UrlHandler = std::move(handler); }

Application::UrlHandler Application::DesktopOpenURLHandler(std::string program) {
  return [program = std::move(program)](const std::string& url) {
    const int pid = Process::Spawn(program, {url});
    if (pid < 0) {
      Log::Warning("Application::OpenURL: could not start " + program);
      return;
    }
    Process::Detach(pid);
  };
}

void Application::Quit() {
  if (s_Quitting) return;
  // Set before raising, so a listener that calls Quit() again returns at once instead of
  // recursing.
  s_Quitting = true;
  quitting.Raise();
}

void Application::ResetForTests() {
  // Clearing the path makes the next read derive the default again.
  s_DataPath.clear();
  s_Platform = RuntimePlatform::LinuxPlayer;
  s_TargetFrameRate = -1;
  s_UrlHandler = nullptr;
  s_Quitting = false;
  quitting.Clear();
}

}  // namespace Engine
