// The player's skin choices, read from the skin catalogue.
#include "game/core/CharacterPlayerData.h"

#include "game/core/GameConfigDev.h"

namespace ZR::Game::Data {

std::vector<std::string> CharacterPlayerData::SkinNames() const {
  const GameConfigDev* dev = GameConfigDev::Instance();
  return dev ? dev->Prefabs.Skins.SkinNames() : std::vector<std::string>{};
}

}  // namespace ZR::Game::Data
