// The JSON fields of the records in PositionData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/tournament/lobby/PositionData.h"

namespace ZR::Game::Objects {

void DescribeRecord(Engine::RecordSchema<PositionData>& r) {
  r.Field("IsPlayerPositionStatic", &PositionData::IsPlayerPositionStatic);
  r.Field("PlayerPositionStatic", &PositionData::PlayerPositionStatic);
  r.Field("ColumnCount", &PositionData::ColumnCount).Range(1, 100);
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

}  // namespace ZR::Game::Objects
