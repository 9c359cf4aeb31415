// The level branch of the configuration: which gesture types may be asked of the player from
// which level on (entries in ascending order of Level).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/GestureType.h"

namespace ZandrelSDKSlim {

struct LevelsVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct LevelGestureData {
  int32_t Level = 1;
  std::vector<GestureType::eType> m_Gestures;
  // Scratch list of the candidates of the last draw (run-time state, not configured).
  std::vector<GestureType::eType> m_CurrentGestures;

  friend void DescribeRecord(Engine::RecordSchema<LevelGestureData>& r) {
    r.Field("Level", &LevelGestureData::Level);
    r.Field("m_Gestures", &LevelGestureData::m_Gestures);
  }
};

struct LevelGesturesData {
  std::vector<LevelGestureData> m_LevelGestures;

  friend void DescribeRecord(Engine::RecordSchema<LevelGesturesData>& r) {
    r.Field("m_LevelGestures", &LevelGesturesData::m_LevelGestures)
        .Check(
            [](const std::vector<LevelGestureData>& levels) {
              for (size_t i = 1; i < levels.size(); ++i) {
                if (levels[i].Level < levels[i - 1].Level) return false;
              }
              return true;
            },
            "entries must be in ascending order of Level (the lookup walks from the end)");
  }
};

struct LevelsVariablesEditor : ZandrelSDKSlim::LevelsVariablesEditorBase {
  LevelGesturesData m_LevelGesturesData;

  friend void DescribeRecord(Engine::RecordSchema<LevelsVariablesEditor>& r) {
    r.Field("m_LevelGesturesData", &LevelsVariablesEditor::m_LevelGesturesData);
  }
};

}  // namespace ZR::Game::Data
