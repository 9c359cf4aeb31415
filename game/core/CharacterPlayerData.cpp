// The player's skin choices, read from the skin catalogue.
#include "game/core/CharacterPlayerData.h"

#include "game/core/GameConfigDev.h"

namespace ZR::Game::Data {

std::vector<std::string> CharacterPlayerData::SkinNames() const {
  const GameConfigDev* dev = GameConfigDev::Instance();
  return dev ? dev->Prefabs.Skins.SkinNames() : std::vector<std::string>{};
}

void DescribeRecord(Engine::RecordSchema<CharacterPlayerData>& r) {
  r.Field("m_Skin", &CharacterPlayerData::m_Skin);
  r.Field("PlayerNameDefault", &CharacterPlayerData::PlayerNameDefault);
}

}  // namespace ZR::Game::Data
