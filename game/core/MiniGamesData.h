// The mini-game branch of the settings: the tournament's pool of mini-games, the fixed order of
// the first draws on a fresh install, and each mini-game's own settings.
#pragma once

#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/core/GameConstants.h"
#include "game/core/MiniGameBalloonWarData.h"
#include "game/core/MiniGameClimbingData.h"
#include "game/core/MiniGameMagicDuelData.h"
#include "game/core/MiniGamePistolDuelData.h"
#include "game/core/MiniGameRunningData.h"

namespace ZR::Game::Data {

struct MiniGameSortData {
  static constexpr const char* k_MiniGameSortIndex = "MiniGameSortIndex";

  std::vector<GameConstants::eMiniGameType> m_MiniGames;

  // The stored position in the fixed order (key "MiniGameSortIndex", default 0).
  static int MiniGameSortIndex();
  static void SetMiniGameSortIndex(int index);

  friend void DescribeRecord(Engine::RecordSchema<MiniGameSortData>& r);
};

struct MiniGamesData {
  std::vector<GameConstants::eMiniGameType> MiniGames;
  MiniGameSortData MiniGameSort;
  MiniGameRunningData Running;
  MiniGamePistolDuelData PistolDuel;
  MiniGameMagicDuelData MagicDuel;
  MiniGameClimbingData Climbing;
  MiniGameBalloonWarData BalloonWar;

  friend void DescribeRecord(Engine::RecordSchema<MiniGamesData>& r);
};

}  // namespace ZR::Game::Data
