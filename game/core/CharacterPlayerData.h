// The player character's settings: its skin and the name used before the player enters one.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

struct CharacterPlayerData {
  std::string m_Skin;
  std::string PlayerNameDefault = "Player";

  const std::string& SkinName() const { return m_Skin; }
  // Every look of the skin catalogue, in catalogue order (empty without the development asset).
  std::vector<std::string> SkinNames() const;

  friend void DescribeRecord(Engine::RecordSchema<CharacterPlayerData>& r);
};

}  // namespace ZR::Game::Data
