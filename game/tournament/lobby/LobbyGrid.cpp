// Slot rules of the podium grid.
#include "game/tournament/lobby/LobbyGrid.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/tournament/lobby/PositionData.h"

namespace ZR::Game::Objects {

namespace {

// Chooses podium slots row by row and turns them into local positions. Only the highest occupied
// row, or the one after it when that is full, offers free slots; gaps in earlier rows are not
// filled. A fixed player slot, when enabled, is kept back from everyone else.
bool Contains(const std::vector<Engine::Vector2Int>& slots, Engine::Vector2Int slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

}  // namespace

std::vector<Engine::Vector2Int> LobbyGrid::GetFreePositions(
    const PositionData& i_Data, const std::vector<Engine::Vector2Int>& i_Taken) {
  int row = 0;
  for (const Engine::Vector2Int& slot : i_Taken) row = std::max(row, slot.y);

  int count = 0;
  for (const Engine::Vector2Int& slot : i_Taken) {
    if (slot.y == row) ++count;
  }
  const Engine::Vector2Int fixed = i_Data.PlayerPositionStatic;
  // The reserved slot counts as occupied before the player arrives. With 5 columns and the slot in
  // row 0, four others fill that row and the next contestant goes to row 1.
  if (i_Data.IsPlayerPositionStatic && fixed.y == row && !Contains(i_Taken, fixed)) ++count;
  // At least, not exactly: a row over-full by a misplaced podium must not block the grid.
  if (count >= i_Data.ColumnCount) ++row;

  std::vector<Engine::Vector2Int> free;
  for (int column = 0; column < i_Data.ColumnCount; ++column) {
    const Engine::Vector2Int slot{column, row};
    if (Contains(i_Taken, slot)) continue;
    if (i_Data.IsPlayerPositionStatic && slot == fixed) continue;
    free.push_back(slot);
  }
  return free;
}

std::optional<Engine::Vector2Int> LobbyGrid::ChooseSlot(
    const PositionData& i_Data, bool i_IsPlayer, const std::vector<Engine::Vector2Int>& i_Taken) {
  // The fixed slot is returned without consulting the taken list.
  if (i_IsPlayer && i_Data.IsPlayerPositionStatic) return i_Data.PlayerPositionStatic;
  const std::vector<Engine::Vector2Int> free = GetFreePositions(i_Data, i_Taken);
  // Happens, for instance, when ColumnCount is 0.
  if (free.empty()) return std::nullopt;
  return free[static_cast<size_t>(Engine::Random::Below(static_cast<int>(free.size())))];
}

Engine::Vector3 LobbyGrid::LocalPosition(const PositionData& i_Data, Engine::Vector2Int i_Slot) {
  const float width = i_Data.DeltaPositionX * static_cast<float>(i_Data.ColumnCount);
  float t = 0.0f;
  // A single column would divide by zero below.
  if (i_Data.ColumnCount > 1) {
    t = static_cast<float>(i_Slot.x) / static_cast<float>(i_Data.ColumnCount - 1);
    t = std::clamp(t, 0.0f, 1.0f);
  }
  // Columns spread across the full width, centred on zero: 5 columns with a delta of 2 give a
  // width of 10 and x from -5 to 5 in steps of 2.5. Higher rows lie further along negative z.
  return {width * t - width * 0.5f, 0.0f, -i_Data.DeltaPositionZ * static_cast<float>(i_Slot.y)};
}

}  // namespace ZR::Game::Objects
