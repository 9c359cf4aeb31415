// The opponents' skin pool of a tournament.
#include "game/core/CharacterEnemyData.h"

#include "engine/core/Random.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"

namespace ZR::Game::Data {

void CharacterEnemyData::InitNewGame() {
  std::string playerSkin;
  // Without an installed GameConfig, playerSkin stays empty and no named skin is filtered out.
  if (const GameConfig* config = GameConfig::Instance()) {
    playerSkin = config->Characters.CharacterPlayer.m_Skin;
  }
  m_CurrentSkins.clear();
  // A skin listed twice in m_Skins enters the pool twice and can be handed out twice.
  for (const std::string& skin : m_Skins) {
    if (skin != playerSkin) m_CurrentSkins.push_back(skin);
  }
  Names.ClearNames();
}

std::string CharacterEnemyData::GetNewSkinName() {
  if (m_CurrentSkins.empty()) InitNewGame();
  // Still empty after the refill means m_Skins is empty or lists just the player's skin; returning
  // here keeps the draw below from running on a count of 0.
  if (m_CurrentSkins.empty()) return {};
  const int pick = Engine::Random::Below(static_cast<int>(m_CurrentSkins.size()));
  // Copied before the erase, which destroys or shifts the element at that index.
  std::string skin = m_CurrentSkins[static_cast<size_t>(pick)];
  m_CurrentSkins.erase(m_CurrentSkins.begin() + pick);
  return skin;
}

std::vector<std::string> CharacterEnemyData::SkinNames() const {
  const GameConfigDev* dev = GameConfigDev::Instance();
  return dev ? dev->Prefabs.Skins.SkinNames() : std::vector<std::string>{};
}

void DescribeRecord(Engine::RecordSchema<CharacterEnemyData>& r) {
  r.Field("DelayToStep", &CharacterEnemyData::DelayToStep);
  r.Field("Names", &CharacterEnemyData::Names);
  r.Field("m_Skins", &CharacterEnemyData::m_Skins);
}

}  // namespace ZR::Game::Data
