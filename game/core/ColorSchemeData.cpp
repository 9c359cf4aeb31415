// Applying a colour scheme to the shared materials of the development asset.
#include "game/core/ColorSchemeData.h"

#include <memory>

#include "engine/render/Texture.h"
#include "game/core/GameConfigDev.h"

namespace ZR::Game::Data {

void ColorSchemeData::Apply() const {
  GameConfigDev* dev = GameConfigDev::Instance();
  if (dev == nullptr) return;
  // Each material is checked on its own, so an unset ground material does not stop the background
  // from changing.
  if (auto& ground = dev->MaterialData.GroundPlayer) ground->SetColor(PlayerGround);
  if (auto& background = dev->MaterialData.Background) {
    // Every call builds a new Texture object from the name, even when the same scheme is applied
    // again.
    background->SetMainTexture(std::make_shared<Engine::Texture>(Background, 0, 0));
  }
}

void ColorSchemeData::Save() {
  if (const GameConfigDev* dev = GameConfigDev::Instance()) {
    // Changes this record in memory and leaves Background alone; without the asset or material,
    // PlayerGround keeps its value.
    if (const auto& ground = dev->MaterialData.GroundPlayer) PlayerGround = ground->color();
  }
}

void DescribeRecord(Engine::RecordSchema<ColorSchemeData>& r) {
  r.Field("PlayerGround", &ColorSchemeData::PlayerGround);
  r.Field("Background", &ColorSchemeData::Background);
}

}  // namespace ZR::Game::Data
