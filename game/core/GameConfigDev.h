// The development asset of shared references: the materials the colour schemes change and the
// catalogue of character skin templates.
#pragma once

#include "game/core/MaterialData.h"
#include "game/core/PrefabsSkinsData.h"
#include "game/core/SingletonScriptableObject.h"

namespace ZR::Game::Data {

class GameConfigDev final : public ZandrelSDKSlim::SingletonScriptableObject<GameConfigDev> {
 public:
  static constexpr const char* kAssetPath = "config/GameConfigDev.json";

  Data::MaterialData MaterialData;
  PrefabsData Prefabs;

  template <class V>
  void Visit(V& v) {
    v("MaterialData", MaterialData);
    v("Prefabs", Prefabs);
  }
};

}  // namespace ZR::Game::Data
