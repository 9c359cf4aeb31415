// Choosing the colour scheme of a level.
#include "game/core/ColorSchemesData.h"

#include <algorithm>

#include "game/core/StorageManager.h"

namespace ZR::Game::Data {

int ColorSchemesData::SchemeIndexForLevel(int level) const {
  const int count = static_cast<int>(m_ColorSchemeDatas.size());
  if (count == 0) return 0;
  const int step = m_ColorSchemeStep;
  // 64-bit so that level - 1 cannot overflow for the lowest level; a negative quotient clamps.
  const int64_t quotient = step == 0 ? 0 : (static_cast<int64_t>(level) - 1) / step;
  const int64_t index = std::max<int64_t>(0, quotient);
  return static_cast<int>(index % count);
}

const ColorSchemeData* ColorSchemesData::CurrentColorScheme() const {
  if (m_ColorSchemeDatas.empty()) return nullptr;
  const int level = Managers::StorageManager::Instance().CurrentLevel();
  return &m_ColorSchemeDatas[static_cast<size_t>(SchemeIndexForLevel(level))];
}

void ColorSchemesData::InitNewGame() const {
  if (const ColorSchemeData* scheme = CurrentColorScheme()) scheme->Apply();
}

void DescribeRecord(Engine::RecordSchema<ColorSchemesData>& r) {
  r.Field("m_ColorSchemeStep", &ColorSchemesData::m_ColorSchemeStep);
  r.Field("m_ColorSchemeDatas", &ColorSchemesData::m_ColorSchemeDatas).NonEmpty();
}

}  // namespace ZR::Game::Data
