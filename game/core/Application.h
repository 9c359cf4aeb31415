// What the game asks of the platform it runs on: where its data and resources live, whether this
// is a development build, and opening a URL. The app sets these at start; tests replace them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ZandrelSDKSlim {

class Application {
 public:
  using UrlOpener = std::function<void(std::string_view url)>;

  // The folder of the player's data (preferences, the local remote-values file).
  static const std::filesystem::path& persistentDataPath() { return s_PersistentDataPath; }
  static void SetPersistentDataPath(std::filesystem::path path) { s_PersistentDataPath = std::move(path); }

  // The root of the game's resources: the configuration assets are read from under it.
  static const std::filesystem::path& resourcesPath() { return s_ResourcesPath; }
  static void SetResourcesPath(std::filesystem::path path) { s_ResourcesPath = std::move(path); }

  // Development builds show debug aids (frame counter, keyboard shortcuts).
  static bool isDevelopmentBuild() { return s_IsDevelopmentBuild; }
  static void SetDevelopmentBuild(bool development) { s_IsDevelopmentBuild = development; }

  // There is no editor; the switch exists so editor-only rules read as in a player build.
  static bool isEditor() { return false; }

  // Hands the URL to the platform (the front end opens it with an argument vector, never a
  // shell); without an opener the request is only logged.
  static void OpenURL(std::string_view url);
  static void SetUrlOpener(UrlOpener opener) { s_UrlOpener = std::move(opener); }

  static void ResetForTests();

 private:
  static inline std::filesystem::path s_PersistentDataPath;
  static inline std::filesystem::path s_ResourcesPath = "assets";
#ifdef NDEBUG
  static inline bool s_IsDevelopmentBuild = false;
#else
  static inline bool s_IsDevelopmentBuild = true;
#endif
  static inline UrlOpener s_UrlOpener;
};

}  // namespace ZandrelSDKSlim
