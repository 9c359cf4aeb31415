// The start-up validation of the configuration assets: every asset is loaded from the asset
// folder and installed before the first scene is built, so a missing or broken file stops the
// start with its file and JSON path (the app exits with code 2) instead of failing in play.
#pragma once

namespace Engine {
class Assets;
}

namespace ZR::Game::Data {

class ConfigAssets {
 public:
  // Loads and installs GameSettings, GameConfigDev and GameConfig (with the gesture catalogue);
  // throws Engine::AssetError on the first file that cannot be used. Fields no record declares
  // are logged as warnings.
  static void LoadAll(const Engine::Assets& assets);
};

}  // namespace ZR::Game::Data
