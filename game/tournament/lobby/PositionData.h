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

  friend void DescribeRecord(Engine::RecordSchema<PositionData>& r) {
    r.Field("IsPlayerPositionStatic", &PositionData::IsPlayerPositionStatic);
    r.Field("PlayerPositionStatic", &PositionData::PlayerPositionStatic);
    r.Field("ColumnCount", &PositionData::ColumnCount).Min(1);
    r.Field("DeltaPositionX", &PositionData::DeltaPositionX);
    r.Field("DeltaPositionZ", &PositionData::DeltaPositionZ);
    // A fixed slot outside the rows would never fill its row, and nobody could stand beside it.
    r.Check(
        [](const PositionData& d) {
          return !d.IsPlayerPositionStatic ||
                 (d.PlayerPositionStatic.x >= 0 && d.PlayerPositionStatic.x < d.ColumnCount &&
                  d.PlayerPositionStatic.y >= 0);
        },
        "PlayerPositionStatic must be a slot of the grid: column 0 to ColumnCount - 1, row 0 or "
        "more");
  }
};

}  // namespace ZR::Game::Objects
