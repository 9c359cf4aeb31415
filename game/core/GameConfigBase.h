// The framework's part of the configuration asset: the ad switches (a view over the remote
// values) and the editor's device resolutions.
#pragma once

#include "game/core/ResolutionsData.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/core/AdsMediation.h"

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

  template <class V>
  void VisitBase(V& v) {
    v("ResolutionsData", ResolutionsData);
  }
};

}  // namespace ZandrelSDKSlim
