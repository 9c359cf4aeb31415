// The level branch of the configuration: which gesture types may be asked of the player from
// which level on (entries in ascending order of Level).
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/GesturesData.h"

namespace ZandrelSDKSlim {

struct LevelsVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct LevelGestureData {
  int32_t Level = 1;
  std::vector<GestureData::eType> m_Gestures;
  // Scratch list of the candidates of the last draw (run-time state, not configured).
  std::vector<GestureData::eType> m_CurrentGestures;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("m_Gestures", m_Gestures);
  }
};

struct LevelGesturesData {
  std::vector<LevelGestureData> m_LevelGestures;

  template <class V>
  void Visit(V& v) {
    v("m_LevelGestures", m_LevelGestures);
    bool ascending = true;
    for (size_t i = 1; i < m_LevelGestures.size(); ++i) {
      if (m_LevelGestures[i].Level < m_LevelGestures[i - 1].Level) ascending = false;
    }
    v.Check(ascending, "m_LevelGestures", "entries must be in ascending order of Level");
  }
};

struct LevelsVariablesEditor : ZandrelSDKSlim::LevelsVariablesEditorBase {
  LevelGesturesData m_LevelGesturesData;

  template <class V>
  void Visit(V& v) {
    v("m_LevelGesturesData", m_LevelGesturesData);
  }
};

}  // namespace ZR::Game::Data
