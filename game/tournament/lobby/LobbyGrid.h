// The lobby's podium grid: rows of `ColumnCount` slots centred on the lobby and receding from
// the camera, filled row by row; the player may own a fixed slot that nobody else is given.
// Plain rules over slots, so the lobby scene and its tests share one definition.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Objects {

struct PositionData;

class LobbyGrid final {
 public:
  // The free slots for a newcomer, given the slots of the podiums already standing: the row in
  // filling is the highest row in use (0 when none is); once it holds `ColumnCount` podiums (the
  // player's fixed slot in it counts even while still empty) the next row is. Every column of that
  // row without a podium is free, except the player's fixed slot.
  static std::vector<Engine::Vector2Int> GetFreePositions(
      const PositionData& i_Data, const std::vector<Engine::Vector2Int>& i_Taken);

  // The slot a contestant without one is given: the fixed slot for the player when there is one,
  // else a uniformly drawn free slot; nothing when no slot is free.
  static std::optional<Engine::Vector2Int> ChooseSlot(
      const PositionData& i_Data, bool i_IsPlayer, const std::vector<Engine::Vector2Int>& i_Taken);

  // The slot's place in the lobby (before the lobby's own pose): columns spread evenly over
  // DeltaPositionX x ColumnCount around x = 0, rows DeltaPositionZ apart towards -z.
  static Engine::Vector3 LocalPosition(const PositionData& i_Data, Engine::Vector2Int i_Slot);
};

}  // namespace ZR::Game::Objects
