// The framework's part of the configuration asset: the ad switches (a view over the remote
// values) and the editor's device resolutions.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/AdsMediation.h"
#include "game/core/ResolutionsData.h"
#include "game/core/SingletonScriptableObject.h"

namespace ZR::Game::Data {
class GameConfig;
}

namespace ZandrelSDKSlim {

class GameConfigBase : public SingletonScriptableObject<ZR::Game::Data::GameConfig> {
 public:
  ZandrelSDKSlim::AdsMediation AdsMediation;
  ZandrelSDKSlim::ResolutionsData ResolutionsData;

 protected:
  GameConfigBase() = default;

  // Declared for the records that derive from this one (RecordSchema::Include).
  friend void DescribeRecord(Engine::RecordSchema<GameConfigBase>& r);
};

}  // namespace ZandrelSDKSlim
