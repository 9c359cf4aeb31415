// Loading and installing every configuration asset at start.
#include "game/core/ConfigAssets.h"

#include "game/core/ConfigFile.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameSettings.h"

namespace ZR::Game::Data {
namespace {

template <class T>
void LoadInto(std::vector<std::string>& unknown) {
  std::vector<std::string> fields;
  auto asset = ZandrelSDKSlim::ConfigFile::Load<T>(T::AssetFile(), &fields);
  for (std::string& field : fields) unknown.push_back(T::AssetFile().string() + ": " + field);
  T::SetInstance(std::move(asset));
}

}  // namespace

std::vector<std::string> ConfigAssets::LoadAll() {
  std::vector<std::string> unknown;
  LoadInto<ZandrelSDKSlim::GameSettings>(unknown);
  LoadInto<GameConfigDev>(unknown);
  LoadInto<GameConfig>(unknown);
  return unknown;
}

}  // namespace ZR::Game::Data
