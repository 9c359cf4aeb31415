// The player character's settings: its skin and the name used before the player enters one.
#pragma once

#include <string>
#include <vector>

namespace ZR::Game::Data {

struct CharacterPlayerData {
  std::string m_Skin;
  std::string PlayerNameDefault = "Player";

  const std::string& SkinName() const { return m_Skin; }
  // Every look of the skin catalogue, in catalogue order (empty without the development asset).
  std::vector<std::string> SkinNames() const;

  template <class V>
  void Visit(V& v) {
    v("m_Skin", m_Skin);
    v("PlayerNameDefault", PlayerNameDefault);
  }
};

}  // namespace ZR::Game::Data
