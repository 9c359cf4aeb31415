// The stored position in the fixed opening order of mini-games.
#include "game/core/MiniGamesData.h"

#include "engine/storage/PlayerPrefs.h"

namespace ZR::Game::Data {

// Keeps the position in the fixed mini-game order in the player preferences, so it outlasts the
// session, and describes the mini-game settings for JSON. The position is stored as given, without
// a check against the length of the order.
int MiniGameSortData::MiniGameSortIndex() {
  return Engine::PlayerPrefs::GetInt(k_MiniGameSortIndex, 0);
}

void MiniGameSortData::SetMiniGameSortIndex(int index) {
  Engine::PlayerPrefs::SetInt(k_MiniGameSortIndex, index);
}

void DescribeRecord(Engine::RecordSchema<MiniGameSortData>& r) {
  r.Field("m_MiniGames", &MiniGameSortData::m_MiniGames);
}

void DescribeRecord(Engine::RecordSchema<MiniGamesData>& r) {
  // The pool must hold at least one mini-game, whereas the fixed order may be empty.
  r.Field("MiniGames", &MiniGamesData::MiniGames).NonEmpty();
  r.Field("MiniGameSort", &MiniGamesData::MiniGameSort);
  r.Field("Running", &MiniGamesData::Running);
  r.Field("PistolDuel", &MiniGamesData::PistolDuel);
  r.Field("MagicDuel", &MiniGamesData::MagicDuel);
  r.Field("Climbing", &MiniGamesData::Climbing);
  r.Field("BalloonWar", &MiniGamesData::BalloonWar);
}

}  // namespace ZR::Game::Data
