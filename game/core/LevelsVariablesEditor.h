// The level branch of the configuration: which gesture types may be asked of the player from
// which level on (entries in ascending order of Level).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/GestureType.h"

namespace ZandrelSDKSlim {

struct LevelsVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

// A gesture type's weight in the random draw (its catalogue entry's ChanceToSpawn).
using GestureWeightOf = std::function<int32_t(GestureType::eType)>;

struct LevelGestureData {
  // Draws one of m_Gestures not in i_Ignore, weighted; the coin flip when none is left or the
  // weights sum to nothing.
  GestureType::eType GetRandomGesture(const std::vector<GestureType::eType>& i_Ignore,
                                      const GestureWeightOf& i_WeightOf);

  int32_t Level = 1;
  std::vector<GestureType::eType> m_Gestures;
  // Scratch list of the candidates of the last draw (run-time state, not configured).
  std::vector<GestureType::eType> m_CurrentGestures;

  friend void DescribeRecord(Engine::RecordSchema<LevelGestureData>& r);
};

struct LevelGesturesData {
  // The draw of the last entry whose Level the current level has reached (the first entry when
  // it has reached none; the coin flip when there are no entries).
  GestureType::eType GetRandomGesture(const std::vector<GestureType::eType>& i_Ignore,
                                      int32_t i_CurrentLevel, const GestureWeightOf& i_WeightOf);
  // LineH or LineV, even odds.
  static GestureType::eType CoinFlip();
  // The entry that applies at that level (null when the table is empty).
  LevelGestureData* EntryFor(int32_t i_CurrentLevel);

  std::vector<LevelGestureData> m_LevelGestures;

  friend void DescribeRecord(Engine::RecordSchema<LevelGesturesData>& r);
};

struct LevelsVariablesEditor : ZandrelSDKSlim::LevelsVariablesEditorBase {
  // A gesture type for the player's current level (from storage), weighted by the catalogue of
  // the configuration; never `i_Ignore` (None excludes nothing).
  GestureType::eType GetRandomGesture(GestureType::eType i_Ignore);
  GestureType::eType GetRandomGesture(const std::vector<GestureType::eType>& i_Ignore);

  LevelGesturesData m_LevelGesturesData;

  friend void DescribeRecord(Engine::RecordSchema<LevelsVariablesEditor>& r);
};

}  // namespace ZR::Game::Data
