// The computer opponents' settings: their delay table and the pools of skins and names a
// tournament hands out without repetition.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/core/DelayToNextStepData.h"
#include "game/core/NamesData.h"

namespace ZR::Game::Data {

struct CharacterEnemyData {
  DelayToNextStepData DelayToStep;
  NamesData Names;
  std::vector<std::string> m_Skins;
  // Skins not yet handed out in this tournament (run-time state, not configured).
  std::vector<std::string> m_CurrentSkins;

  // A fresh tournament: every configured skin except the player's, in order; every name free.
  void InitNewGame();
  // A random skin from the pool, refilled once when empty; "" when none is configured.
  std::string GetNewSkinName();
  // Every look of the skin catalogue.
  std::vector<std::string> SkinNames() const;

  friend void DescribeRecord(Engine::RecordSchema<CharacterEnemyData>& r);
};

}  // namespace ZR::Game::Data
