// The colour schemes of the tournament, used in a cycle: a scheme lasts m_ColorSchemeStep levels.
// At least one scheme is required; a file without one is refused when it is loaded.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "game/core/ColorSchemeData.h"

namespace ZR::Game::Data {

struct ColorSchemesData {
  int32_t m_ColorSchemeStep = 1;
  std::vector<ColorSchemeData> m_ColorSchemeDatas;

  // The index for a level: max(0, (level - 1) / step) truncated toward zero (0 for a step of
  // 0), modulo the number of schemes; 0 when there are no schemes.
  int SchemeIndexForLevel(int level) const;
  // The scheme of the stored current level, or null when there are no schemes.
  const ColorSchemeData* CurrentColorScheme() const;
  // Applies the current scheme.
  void InitNewGame() const;

  friend void DescribeRecord(Engine::RecordSchema<ColorSchemesData>& r);
};

}  // namespace ZR::Game::Data
