// Platform requests of the game: opening URLs, and resetting the platform settings for tests.
#include "game/core/Application.h"

#include "engine/core/Log.h"

namespace ZandrelSDKSlim {

void Application::OpenURL(std::string_view url) {
  if (s_UrlOpener) {
    s_UrlOpener(url);
    return;
  }
  Engine::Log::Info(std::string("OpenURL (no opener on this platform): ") + std::string(url));
}

void Application::ResetForTests() {
  s_PersistentDataPath.clear();
  s_ResourcesPath = "assets";
#ifdef NDEBUG
  s_IsDevelopmentBuild = false;
#else
  s_IsDevelopmentBuild = true;
#endif
  s_UrlOpener = {};
}

}  // namespace ZandrelSDKSlim
