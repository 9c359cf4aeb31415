// Starting a new tournament's configuration, and the cross-branch rule of the gesture tables.
#include "game/core/GameConfig.h"

namespace ZR::Game::Data {

void GameConfig::InitNewGame() {
  Settings.InitNewGame();
  Characters.InitNewGame();
}

const GestureData::eType* GameConfig::MissingLevelGesture() const {
  for (const LevelGestureData& level : Levels.m_LevelGesturesData.m_LevelGestures) {
    for (const GestureData::eType& type : level.m_Gestures) {
      if (GesturesData.GetGesture(type) == nullptr) return &type;
    }
  }
  return nullptr;
}

}  // namespace ZR::Game::Data
