// The running application as the game sees it: where its data lives, its name and platform, its
// frame rate, opening web and store addresses, and quitting. OpenURL goes through a replaceable
// hook that receives the address as one argument: on the desktop it starts xdg-open with an
// argument vector (never a shell); headless runs and tests install a hook that records it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

enum class RuntimePlatform {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  Android,
  IPhonePlayer,
  WebGLPlayer
};

class Application {
 public:
  using UrlHandler = std::function<void(const std::string& url)>;

  static constexpr const char* kProductName = "Glyph Gauntlet";
  static constexpr const char* kDataFolderName = "glyph-gauntlet";

  static std::string productName() { return kProductName; }
  // The folder for preferences and saves. Until set, DefaultPersistentDataPath().
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // $XDG_DATA_HOME/glyph-gauntlet when that variable holds an absolute path, else
  // $HOME/.local/share/glyph-gauntlet, else ./glyph-gauntlet.
  static std::string DefaultPersistentDataPath();

  static RuntimePlatform platform() { return s_Platform; }
  static void SetPlatform(RuntimePlatform platform) { s_Platform = platform; }
  static bool isMobilePlatform();
  static bool isEditor() { return false; }

  // The current world's frame rate; setting it forwards to the current world.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Hands the address to the hook. Refused (false, nothing opened) when it is empty, holds
  // control characters, or starts with '-' (which a program would take for an option).
  static bool OpenURL(const std::string& url);
  // An empty handler restores the desktop default.
  static void SetOpenURLHandler(UrlHandler handler);
  // The desktop hook: starts `program url` with no shell and does not wait for it.
  static UrlHandler DesktopOpenURLHandler(std::string program = "xdg-open");

  // Asks the front end to close; raises `quitting` once.
  static void Quit();
  static bool isQuitting() { return s_Quitting; }
  static inline Event<> quitting;
  // Raised with true when the game loses the foreground (focus lost, minimised, backgrounded)
  // and with false when it comes back; the front end raises it, the game listens.
  static inline Event<bool> pauseChanged;

  static void ResetForTests();

 private:
  static inline std::string s_DataPath;
  static inline RuntimePlatform s_Platform = RuntimePlatform::LinuxPlayer;
  static inline int s_TargetFrameRate = -1;
  static inline UrlHandler s_UrlHandler;
  static inline bool s_Quitting = false;
};

}  // namespace Engine
