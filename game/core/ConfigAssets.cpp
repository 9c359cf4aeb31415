// Loading and installing every configuration asset at start.
#include "game/core/ConfigAssets.h"

#include "engine/assets/Assets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameSettings.h"

namespace ZR::Game::Data {

void ConfigAssets::LoadAll(const Engine::Assets& assets) {
  // All three are read before any is installed, so a broken file leaves nothing half set.
  auto settings = ZandrelSDKSlim::GameSettings::Load(assets);
  auto dev = GameConfigDev::Load(assets);
  auto config = GameConfig::Load(assets);
  ZandrelSDKSlim::GameSettings::SetInstance(std::move(settings));
  GameConfigDev::SetInstance(std::move(dev));
  GameConfig::SetInstance(std::move(config));
}

}  // namespace ZR::Game::Data
