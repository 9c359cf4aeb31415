// The development asset of shared references: the materials the colour schemes change and the
// catalogue of character skin templates.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/MaterialData.h"
#include "game/core/PrefabsSkinsData.h"
#include "game/core/SingletonScriptableObject.h"

namespace ZR::Game::Data {

class GameConfigDev final : public ZandrelSDKSlim::SingletonScriptableObject<GameConfigDev> {
 public:
  static constexpr const char* kAssetPath = "config/GameConfigDev.json";

  Data::MaterialData MaterialData;
  PrefabsData Prefabs;

  friend void DescribeRecord(Engine::RecordSchema<GameConfigDev>& r);
};

}  // namespace ZR::Game::Data
