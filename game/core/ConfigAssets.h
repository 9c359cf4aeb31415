// The start-up validation of the configuration assets: every asset is loaded from the resources
// folder and installed before the first scene is built, so a missing or broken file stops the
// start with its file and JSON path (the app exits with code 2) instead of failing in play.
#pragma once

#include <string>
#include <vector>

namespace ZR::Game::Data {

class ConfigAssets {
 public:
  // Loads and installs GameConfig, GameConfigDev and GameSettings; throws
  // ZandrelSDKSlim::ConfigError on the first file that cannot be used. Returns the fields the
  // files hold that no record declares (each also logged as a warning).
  static std::vector<std::string> LoadAll();
};

}  // namespace ZR::Game::Data
