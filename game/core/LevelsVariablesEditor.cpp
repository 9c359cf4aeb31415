// The level choice and the weighted gesture draw with its coin-flip fallback.
#include "game/core/LevelsVariablesEditor.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Data {

using eType = GestureType::eType;

// Picks the gesture to ask for in three stages. LevelsVariablesEditor reads the stored level and
// builds the weight lookup, LevelGesturesData selects the table entry for that level, and
// LevelGestureData makes the weighted draw among the entry's gestures. A coin flip between two
// line gestures answers wherever a stage has nothing to choose from.
eType LevelGesturesData::CoinFlip() {
  return Engine::Random::Value() > 0.5f ? eType::LineH : eType::LineV;
}

eType LevelGestureData::GetRandomGesture(const std::vector<eType>& i_Ignore,
                                         const GestureWeightOf& i_WeightOf) {
  m_CurrentGestures.clear();
  int32_t sum = 0;
  for (eType type : m_Gestures) {
    if (std::find(i_Ignore.begin(), i_Ignore.end(), type) != i_Ignore.end()) continue;
    m_CurrentGestures.push_back(type);
    // A type listed twice in m_Gestures is counted twice, which doubles its share.
    sum += i_WeightOf(type);
  }
  if (m_CurrentGestures.empty()) return LevelGesturesData::CoinFlip();
  int32_t r = Engine::Random::Below(sum);
  // Walks the weights until the draw is used up. With weights 5, 3, 2 and r = 6, the first leaves
  // 1 and the second -2, so the second type wins. A weight of 0 never turns r negative.
  for (eType type : m_CurrentGestures) {
    r -= i_WeightOf(type);
    if (r < 0) return type;
  }
  return LevelGesturesData::CoinFlip();
}

eType LevelGesturesData::GetRandomGesture(const std::vector<eType>& i_Ignore,
                                          int32_t i_CurrentLevel,
                                          const GestureWeightOf& i_WeightOf) {
  LevelGestureData* entry = EntryFor(i_CurrentLevel);
  return entry ? entry->GetRandomGesture(i_Ignore, i_WeightOf) : CoinFlip();
}

LevelGestureData* LevelGesturesData::EntryFor(int32_t i_CurrentLevel) {
  if (m_LevelGestures.empty()) return nullptr;
  // The highest Level reached wins: with entries at 1, 5 and 10, level 7 skips 10 and takes 5.
  for (auto it = m_LevelGestures.rbegin(); it != m_LevelGestures.rend(); ++it) {
    if (i_CurrentLevel >= it->Level) return &*it;
  }
  return &m_LevelGestures.front();
}

eType LevelsVariablesEditor::GetRandomGesture(eType i_Ignore) {
  return GetRandomGesture(std::vector<eType>{i_Ignore});
}

eType LevelsVariablesEditor::GetRandomGesture(const std::vector<eType>& i_Ignore) {
  const GameConfig* config = GameConfig::Instance();
  auto weightOf = [config](eType type) -> int32_t {
    // Without a configuration every weight is 0, so the draw ends in the coin flip.
    if (config == nullptr) return 0;
    for (const auto& gesture : config->GesturesData.gestures) {
      if (gesture.type == type) return gesture.chanceToSpawn;
    }
    return 0;
  };
  const int32_t level = Managers::StorageManager::Instance().CurrentLevel();
  return m_LevelGesturesData.GetRandomGesture(i_Ignore, level, weightOf);
}

void DescribeRecord(Engine::RecordSchema<LevelGestureData>& r) {
  r.Field("Level", &LevelGestureData::Level);
  r.Field("m_Gestures", &LevelGestureData::m_Gestures);
}

void DescribeRecord(Engine::RecordSchema<LevelGesturesData>& r) {
  r.Field("m_LevelGestures", &LevelGesturesData::m_LevelGestures)
      .Check(
          [](const std::vector<LevelGestureData>& levels) {
            // Equal neighbours pass; the lookup then takes the later one.
            for (size_t i = 1; i < levels.size(); ++i) {
              if (levels[i].Level < levels[i - 1].Level) return false;
            }
            return true;
          },
          "entries must be in ascending order of Level (the lookup walks from the end)");
}

void DescribeRecord(Engine::RecordSchema<LevelsVariablesEditor>& r) {
  r.Field("m_LevelGesturesData", &LevelsVariablesEditor::m_LevelGesturesData);
}

}  // namespace ZR::Game::Data
