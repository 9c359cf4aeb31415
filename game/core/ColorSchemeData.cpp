// Applying a colour scheme to the shared materials of the development asset.
#include "game/core/ColorSchemeData.h"

#include "game/core/GameConfigDev.h"

namespace ZR::Game::Data {

void ColorSchemeData::Apply() const {
  GameConfigDev* dev = GameConfigDev::Instance();
  if (dev == nullptr) return;
  dev->MaterialData.GroundPlayer.color = PlayerGround;
  dev->MaterialData.Background.mainTexture = Background;
}

void ColorSchemeData::Save() {
  if (const GameConfigDev* dev = GameConfigDev::Instance()) {
    PlayerGround = dev->MaterialData.GroundPlayer.color;
  }
}

}  // namespace ZR::Game::Data
