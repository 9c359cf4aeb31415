// The stored position in the fixed opening order of mini-games.
#include "game/core/MiniGamesData.h"

#include "engine/storage/PlayerPrefs.h"

namespace ZR::Game::Data {

int MiniGameSortData::MiniGameSortIndex() {
  return Engine::PlayerPrefs::GetInt(k_MiniGameSortIndex, 0);
}

void MiniGameSortData::SetMiniGameSortIndex(int index) {
  Engine::PlayerPrefs::SetInt(k_MiniGameSortIndex, index);
}

}  // namespace ZR::Game::Data
