// The lobby's podium grid settings: columns per row, the spacing of columns and rows, and the
// player's optional fixed slot (column, row).
#pragma once

#include "engine/assets/RecordSchema.h"
#include "engine/math/Vector2Int.h"

namespace ZR::Game::Objects {

struct PositionData {
  bool IsPlayerPositionStatic = false;
  Engine::Vector2Int PlayerPositionStatic{0, 0};
  int ColumnCount = 7;
  float DeltaPositionX = 2.0f;
  float DeltaPositionZ = 2.0f;

  friend void DescribeRecord(Engine::RecordSchema<PositionData>& r);
};

}  // namespace ZR::Game::Objects
